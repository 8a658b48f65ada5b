// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

namespace {

// Highest percentage draw of each prize row, Orange to BlueBar; Orange starts at 0 and
// each row starts where the one before ends. Draws above the last row give three bells.
constexpr int drawTop[baseSymbolCount] = {-1, 49, 69, 79, 87, 92, 93, 94, 95};
constexpr int firstBellDraw = 96;

void SetPayLine(CMachine& m, int p1, int p2, int p3)
{
    m.reels[0][1] = p1;
    m.reels[1][1] = p2;
    m.reels[2][1] = p3;
}

// Three random pay-line symbols that never make three of a kind.
void DrawLosingLine(int& p1, int& p2, int& p3, bool allowBells)
{
    p1 = Roll(baseSymbolCount);
    p2 = Roll(baseSymbolCount);
    p3 = Roll(baseSymbolCount);
    if (!allowBells) {
        if (p1 == Bell) p1 = Watermelon;
        if (p2 == Bell) p2 = Grapes;
        if (p3 == Bell) p3 = Grapes;
    }
    if (p1 == p2 && p2 == p3) {
        p1 = (p1 + 1) % baseSymbolCount;
    }
}

}  // namespace

void CMachine::ComputeWinThreshold()
{
    const double bank = Bank();
    if (bank > 400.0) {
        winThreshold = 60;
    } else if (bank > 300.0) {
        winThreshold = 70;
    } else if (bank > 200.0) {
        winThreshold = 80;
    } else if (bank > 4.0) {
        winThreshold = 90;
    } else {
        winThreshold = 110;  // out of reach of any draw: no prize
    }
}

void CMachine::DecidePlay()
{
    baseState = BaseIdle;
    const int r = Roll(100);
    lastDraw = r;
    ComputeWinThreshold();

    int result = BaseDrawNotMade;
    int p1 = 0, p2 = 0, p3 = 0;
    if (r >= winThreshold) {
        result = DrawPrize();
    } else if (r > winThreshold - 8) {
        // Just below the threshold: a tease of nudges that can never win.
        nudgesLeft = Roll(3) + 1;
        SetupNudges(false);
    } else {
        DrawLosingLine(p1, p2, p3, r >= 90);
        SetPayLine(*this, p1, p2, p3);
    }

    if (baseState == BaseIdle && result == BaseDrawNotMade && p1 != Bell && p2 != Bell && p3 != Bell &&
        (p1 == p2 || p2 == p3 || p1 == p3)) {
        prize = 0.0;
        const int h = Roll(100);
        if (h > 40 && Bank() > 8.0) {
            baseState = BaseHoldsOffered;
            held[0] = held[1] = held[2] = 0;
        }
    }

    if (result == BaseDrawBells) {
        baseState = BaseIdle;
        prize = 0.0;
    }

    if (result == BaseDrawPrize) {
        const int n = Roll(100);
        if (n > 80) {
            nudgesLeft = Roll(3) + 1;
            PlaceNudgePrize();
        }
    }

    if (result == BaseDrawUnaffordable) {
        baseState = BaseIdle;
        prize = 0.0;
        DrawLosingLine(p1, p2, p3, true);
        SetPayLine(*this, p1, p2, p3);
    }
}

int CMachine::DrawPrize()
{
    const int c = Roll(100);
    for (int symbol = Orange; symbol < baseSymbolCount; ++symbol) {
        if (c > drawTop[symbol - 1] && c <= drawTop[symbol]) {
            // A prize the bank cannot cover is not replaced by a smaller one.
            if (!(Bank() > basePrizes[symbol])) {
                return BaseDrawUnaffordable;
            }
            prize = basePrizes[symbol];
            baseState = BasePrizeShowing;
            SetPayLine(*this, symbol, symbol, symbol);
            return BaseDrawPrize;
        }
    }
    if (c >= firstBellDraw) {
        SetPayLine(*this, Bell, Bell, Bell);
        return BaseDrawBells;
    }
    return BaseDrawUnaffordable;
}

void CMachine::CountBells()
{
    for (int reel = 0; reel < 3; ++reel) {
        if (reels[reel][1] == Bell) {
            bonus += 1;
            SetMessage("  BONUS");
        }
    }
}

void CMachine::PrizeForSymbol()
{
    const int symbol = reels[0][1];
    if (symbol >= Orange && symbol < baseSymbolCount) {
        prize = basePrizes[symbol];
    }
}

void CMachine::RandomizeOuterRows()
{
    for (int reel = 0; reel < 3; ++reel) {
        reels[reel][0] = Roll(baseSymbolCount);
    }
    for (int reel = 0; reel < 3; ++reel) {
        reels[reel][2] = Roll(baseSymbolCount);
    }
}
