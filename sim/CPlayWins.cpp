// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CPlayWins.h"

// The other run's openCents stays out, so its unclosed play is lost here.
void CPlayWins::Add(const CPlayWins& other)
{
    for (int range = 0; range < rangeCount; ++range) {
        playsByRange[range] += other.playsByRange[range];
        centsByRange[range] += other.centsByRange[range];
    }
    // A double sum can round differently in another order, so repeatable totals need a fixed one.
    centsSquares += other.centsSquares;
    if (other.largestCents > largestCents) {
        largestCents = other.largestCents;
        largestPlay = other.largestPlay;
    }
}
