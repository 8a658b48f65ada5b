// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CPlayerSessions.h"

// Budget, limit and the seated player's credit, played and marks stay this run's own; only counts
// of players who left add up.
void CPlayerSessions::Add(const CPlayerSessions& other)
{
    players += other.players;
    doubled += other.doubled;
    atLimit += other.atLimit;
    for (int c = 0; c < checks; ++c) {
        reached[c] += other.reached[c];
        ahead[c] += other.ahead[c];
    }
    lengths.Add(other.lengths);
}
