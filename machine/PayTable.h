// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/Symbols.h"

// What the machine takes and pays, in euros: the exact doubles prizes are compared with.
// The rules use these names, and so does the player's guide, which reads them at run time.

// Every play, base or upper, is staked and counted at this amount.
inline constexpr double stakeEuros = 0.20;
// The same in cents, as the simulator counts money: exactly.
inline constexpr long long stakeCents = 20;
static_assert(stakeCents == static_cast<long long>(stakeEuros * 100.0 + 0.5));

// The base game's pay table: what three of a symbol on the pay line pay.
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

// The prize ladder: a gamble on `from` wins `to` when the draw is above `limit` and the bank
// can cover `to`. Prizes from 20.00 up have no rung above them and always lose.
struct LadderRung {
    double from;
    double to;
    int limit;
};
inline constexpr LadderRung gambleLadder[] = {
    {0.8, 1.6, 60}, {1.6, 2.4, 80}, {2.4, 4.0, 80}, {4.0, 8.0, 80}, {8.0, 20.0, 90},
};

// Above this many bonus credits a prize is not gambled: it is collected at once.
inline constexpr int collectAtOnceAboveBonus = 120;

// Upper prizes are held and paid in steps of this amount.
inline constexpr double upperStepEuros = 4.0;
// Credits an exchanged step gives.
inline constexpr int bonusPerExchangedStep = 5;

// What a line of an upper symbol pays on the pay panel, and what a hunt's hidden cell pays;
// 0 for Luck and Spot, which start a feature instead.
inline constexpr double UpperSymbolPrize(int symbol)
{
    switch (symbol) {
    case GreenDollar: return 20.0;
    case BlueDollar: return 80.0;
    case RedDollar: return 40.0;
    case Pouch:
    case Tree: return 4.0;
    default: return 0.0;
    }
}

// The pot needs this many euros before a lamp worth 0 pays it out.
inline constexpr int megapotPaysFrom = 36;

// Multiply: the range of its amount draw by bank, for factor 1 and factor 2; the first row
// the bank exceeds applies, the last row always.
struct MultiplyBand {
    double above;
    int range[2];
};
inline constexpr MultiplyBand multiplyBands[] = {
    {40.0, {40, 20}}, {20.0, {20, 10}}, {12.0, {12, 6}}, {8.0, {8, 4}}, {-1e300, {4, 2}},
};
