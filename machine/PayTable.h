// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/Symbols.h"

// The base game's pay table: what three of a symbol on the pay line pay, in euros. The
// values are the exact doubles that prizes are compared with.
inline constexpr double basePrizes[baseSymbolCount] = {0.0, 0.8, 1.6, 2.4, 4.0, 8.0, 20.0, 40.0, 80.0};

// The symbol whose line pays prize, or -1 when prize is no rung of the table.
inline int SymbolForPrize(double prize)
{
    for (int symbol = Orange; symbol < baseSymbolCount; ++symbol) {
        if (prize == basePrizes[symbol]) {
            return symbol;
        }
    }
    return -1;
}
