// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

#include "sim/CSimStats.h"
#include "sim/Json.h"

// The figures a reviewer of a machine's mathematics asks for first, from what each paid
// play paid (all its presses together): the spread of a play's win and the volatility
// index, the largest single win, the wins by amount, how many plays each rare event takes;
// and how the returns of the cycles and series spread.

// The standard deviation of a paid play's win, in stakes of 0.20 (NAN below two plays).
double PlayDeviation(const CSimStats& stats);
// The same of `plays` paid plays that won `cents` in all, their wins squared adding up to
// centsSquares: a machine's of a hall, from its summary.
double WinDeviation(long long plays, long long cents, double centsSquares);
// The volatility index at 90 % and 95 %: the deviation times 1.645 and 1.96.
inline constexpr double volatilityZ90 = 1.645, volatilityZ95 = 1.96;

// Where the largest single win was won: the machine in a hall (-1 for a machine alone) and
// the machine's paid play.
struct WinPlace {
    long long machine = -1;
    long long play = 0;
};

// "Volatility", "Wins by amount" and "How often", as text.
void PrintWinFigures(std::FILE* out, const CSimStats& stats, const WinPlace& largest);
// The lowest, quartiles and highest return of the cycles and the series, under "Cycles".
void PrintBlockSpreads(std::FILE* out, const CSimStats& stats);
// The same in JSON, added to report.
void AddJsonWinFigures(Json& report, const CSimStats& stats, const WinPlace& largest);

// The quartiles of the blocks' returns, to the tenth of a point of their counts.
struct BlockSpread {
    double lowest = 0.0, highest = 0.0;
    double quartiles[3] = {};  // the tenth of a point each falls in
};
BlockSpread SpreadOf(const CBlockReturns& blocks);

// The amounts of CPlayWins' range `range`: over aboveCents, up to highCents (-1: no end).
// Range 0 is nothing won.
struct AmountRange {
    long long aboveCents, highCents;
};
AmountRange RangeOfWins(int range);
