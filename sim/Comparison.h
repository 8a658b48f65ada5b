// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include "sim/CHall.h"

// How far a player's return is from the first player's, on the same hall: the same
// machines from the same seeds and start, each played by both. Machine by machine, the
// difference of the two returns is one independent draw, so their spread gives the
// difference's interval with no assumption about how the plays of one machine depend on
// each other: the paired comparison. A hall of one machine has no pairs to spread; its
// interval comes from each run's 1,000-play batches, which overstates the doubt as the
// return's own interval does.
struct Difference {
    double points = 0.0;           // the player's return less the first's, in points
    double low = NAN, high = NAN;  // its 95 % interval; NAN when nothing tells it
    bool betweenMachines = false;  // the interval is the machines' (else the batches')

    // The interval leaves out 0: the players differ by more than chance.
    bool Real() const { return !std::isnan(low) && (low > 0.0 || high < 0.0); }
};

Difference DifferenceFrom(const HallFigures& first, const HallFigures& player);
