// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

namespace {

// Highest percentage draw of each prize row, Orange to BlueBar; Orange starts at 0 and
// each row starts where the one before ends. Draws above the last row give three bells.
constexpr int drawTop[baseSymbolCount] = {-1, 49, 69, 79, 87, 92, 93, 94, 95};
constexpr int firstBellDraw = 96;
static_assert(drawTop[baseSymbolCount - 1] + 1 == firstBellDraw, "every draw has its row");

// The row of each draw 0 to 99, Bell for three bells: looked up, where a search through the
// rows would branch on a random draw at every row.
constexpr std::array<int, 100> drawnSymbol = [] {
    std::array<int, 100> symbols{};
    for (int c = 0; c < 100; ++c) {
        symbols[c] = Bell;
        for (int symbol = Orange; symbol < baseSymbolCount; ++symbol)
            if (c > drawTop[symbol - 1] && c <= drawTop[symbol]) symbols[c] = symbol;
    }
    return symbols;
}();

void SetPayLine(CMachine& m, int p1, int p2, int p3)
{
    m.reels[0][1] = p1;
    m.reels[1][1] = p2;
    m.reels[2][1] = p3;
}

struct PayLine {
    int p1 = 0, p2 = 0, p3 = 0;
};

// Three random pay-line symbols that never make three of a kind.
inline PayLine DrawLosingLine(bool allowBells)
{
    int draws[3];
    RollSeveral(baseSymbolCount, draws);
    PayLine line{draws[0], draws[1], draws[2]};
    // Conditional moves, not branches: each test is a one-in-nine chance, impossible to guess.
    if (!allowBells) {
        line.p1 = line.p1 == Bell ? Watermelon : line.p1;
        line.p2 = line.p2 == Bell ? Grapes : line.p2;
        line.p3 = line.p3 == Bell ? Grapes : line.p3;
    }
    if ((line.p1 == line.p2) & (line.p2 == line.p3)) {
        line.p1 = (line.p1 + 1) % baseSymbolCount;
    }
    return line;
}

// A pair on the pay line and no bell: the line holds may be offered on.
bool PairWithoutBell(const PayLine& l)
{
    // Evaluated whole rather than term by term: the symbols are random, and a chain of
    // branches on them would mostly guess wrong.
    const bool bell = (l.p1 == Bell) | (l.p2 == Bell) | (l.p3 == Bell);
    const bool pair = (l.p1 == l.p2) | (l.p2 == l.p3) | (l.p1 == l.p3);
    return pair & !bell;
}

// The fewest bank units for which Bank() > euros: Bank() rises with the units, so the test
// holds from there on.
consteval int UnitsAbove(double euros)
{
    int units = static_cast<int>(euros / CMachine::unitEuros) - 2;
    while (!(units * CMachine::unitEuros > euros)) ++units;
    return units;
}

}  // namespace

void CMachine::ComputeWinThreshold()
{
    // Bank() > euros, compared in units: the same test, without turning the bank into euros
    // on every play.
    const int units = bankUnits;
    if (units >= UnitsAbove(400.0)) {
        winThreshold = 60;
    } else if (units >= UnitsAbove(300.0)) {
        winThreshold = 70;
    } else if (units >= UnitsAbove(200.0)) {
        winThreshold = 80;
    } else if (units >= UnitsAbove(4.0)) {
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
    PayLine line;
    if (r >= winThreshold) {
        result = DrawPrize();
    } else if (r > winThreshold - 8) {
        // Just below the threshold: a tease of nudges that can never win.
        nudgesLeft = Roll(3) + 1;
        SetupNudges(false);
    } else {
        line = DrawLosingLine(r >= 90);
        SetPayLine(*this, line.p1, line.p2, line.p3);
    }

    if (baseState == BaseIdle && result == BaseDrawNotMade && PairWithoutBell(line)) {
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
        line = DrawLosingLine(true);
        SetPayLine(*this, line.p1, line.p2, line.p3);
    }
}

int CMachine::DrawPrize()
{
    const int symbol = drawnSymbol[Roll(100)];
    if (symbol == Bell) {
        SetPayLine(*this, Bell, Bell, Bell);
        return BaseDrawBells;
    }
    // A prize the bank cannot cover is not replaced by a smaller one.
    if (!(Bank() > basePrizes[symbol])) {
        return BaseDrawUnaffordable;
    }
    prize = basePrizes[symbol];
    baseState = BasePrizeShowing;
    SetPayLine(*this, symbol, symbol, symbol);
    return BaseDrawPrize;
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
    // The bottom row, then the top row, reel by reel.
    int draws[6];
    RollSeveral(baseSymbolCount, draws);
    for (int reel = 0; reel < 3; ++reel) {
        reels[reel][0] = draws[reel];
        reels[reel][2] = draws[3 + reel];
    }
}
