// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

namespace {

struct Needs {
    int reel[3];
};

// How many nudges each reel needs to bring a hidden prize onto the pay line.
constexpr Needs oneOnOneReel[3] = {{{1, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}};
constexpr Needs oneOnTwoReels[3] = {{{0, 1, 1}}, {{1, 0, 1}}, {{1, 1, 0}}};
constexpr Needs twoOnOneReel[3] = {{{2, 0, 0}}, {{0, 2, 0}}, {{0, 0, 2}}};
constexpr Needs threeOnOneReel[3] = {{{3, 0, 0}}, {{0, 3, 0}}, {{0, 0, 3}}};
constexpr Needs twoAndOne[6] = {
    {{2, 1, 0}}, {{2, 0, 1}}, {{1, 2, 0}}, {{0, 2, 1}}, {{0, 1, 2}}, {{1, 0, 2}},
};
constexpr Needs oneEach = {{1, 1, 1}};

Needs DrawTwoNudgeNeeds()
{
    if (Roll(2) == 1) {
        return oneOnOneReel[Roll(3)];
    }
    if (Roll(2) == 1) {
        return oneOnTwoReels[Roll(3)];
    }
    return twoOnOneReel[Roll(3)];
}

Needs DrawThreeNudgeNeeds()
{
    const int g = Roll(3);
    if (g == 1) {
        return oneOnOneReel[Roll(3)];
    }
    if (g == 0) {
        if (Roll(2) == 1) {
            return oneOnTwoReels[Roll(3)];
        }
        return twoOnOneReel[Roll(3)];
    }
    const int m = Roll(3);
    if (m == 0) {
        return threeOnOneReel[Roll(3)];
    }
    if (m == 1) {
        return twoAndOne[Roll(6)];
    }
    return oneEach;
}

}  // namespace

void CMachine::SetupNudges(bool withPrize)
{
    baseState = BaseNudgesOffered;
    SetMessage("AVANCES  %d", nudgesLeft);

    // Each symbol at most twice and the bell once over all three reels, so no nudge can
    // line up three of a kind. A hidden prize's own symbol is left out of the fill: then
    // the other quotas add up to exactly the fifteen slots.
    int quota[baseSymbolCount] = {1, 2, 2, 2, 2, 2, 2, 2, 2};
    if (withPrize) {
        const int prizeSymbol = SymbolForPrize(prize);
        if (prizeSymbol > 0) {
            quota[prizeSymbol] = 0;
        }
    }
    for (int reel = 0; reel < 3; ++reel) {
        for (int slot = 1; slot <= 5; ++slot) {
            int d = Roll(baseSymbolCount);
            while (quota[d] == 0) {
                d = Roll(baseSymbolCount);
            }
            reels[reel][slot] = d;
            --quota[d];
        }
    }
    for (int reel = 0; reel < 3; ++reel) {
        reels[reel][0] = Roll(baseSymbolCount);
    }
}

void CMachine::PlaceNudgePrize()
{
    const int symbol = SymbolForPrize(prize);
    SetupNudges(true);

    Needs needs;
    if (nudgesLeft == 2) {
        needs = DrawTwoNudgeNeeds();
    } else if (nudgesLeft == 3) {
        needs = DrawThreeNudgeNeeds();
    } else {
        needs = oneOnOneReel[Roll(3)];
    }
    if (symbol > 0) {
        for (int reel = 0; reel < 3; ++reel) {
            reels[reel][1 + needs.reel[reel]] = symbol;
        }
    }
    prize = 0.0;
}
