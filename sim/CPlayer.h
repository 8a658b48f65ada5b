// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sim/SimOptions.h"

class CMachine;

// The simulated player's choices at each offer, made only from what a player at the machine
// can see: the three rows of the reels (the top row is what a nudge brings to the pay
// line), the prize showing and the captions. It never looks at the hidden slots.
class CPlayer {
public:
    explicit CPlayer(const SimOptions& options) : options(options) {}

    // Gamble the showing base prize rather than collect it.
    bool Gambles(double prize) const;
    // Reels to hold when holds are offered: bit 0 reel 1, bit 1 reel 2, bit 2 reel 3.
    int HoldMask(const CMachine& machine) const;
    // Reel (1 to 3) to nudge next, or 0 to end the nudges with "JUGAR".
    int NudgeReel(const CMachine& machine) const;

private:
    const SimOptions& options;
};
