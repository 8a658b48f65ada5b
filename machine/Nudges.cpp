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
    // the other quotas add up to exactly the fifteen slots. The quotas are kept as two sets
    // of symbols: those with a place left, and those with two.
    constexpr unsigned everySymbol = (1u << baseSymbolCount) - 1;
    unsigned placeLeft = everySymbol;
    unsigned twoLeft = everySymbol & ~(1u << Bell);
    if (withPrize) {
        const int prizeSymbol = SymbolForPrize(prize);
        if (prizeSymbol > 0) {
            placeLeft &= ~(1u << prizeSymbol);
            twoLeft &= ~(1u << prizeSymbol);
        }
    }
    // Slots 1 to 5 of reel 1, then of reels 2 and 3: each takes the next draw whose symbol
    // has a place left. A draw is refused at random, often near the end, so the loop is
    // written with no branch on it: every draw is written to the next slot, and only a
    // symbol taken moves the fill on.
    constexpr int fillSlots = 15;
    int fill[fillSlots];
    for (int filled = 0; filled < fillSlots;) {
        const int d = Roll(baseSymbolCount);
        const unsigned bit = 1u << d;
        fill[filled] = d;
        filled += (placeLeft & bit) != 0;
        // A symbol with two places keeps one (twoLeft lies within placeLeft), one with its
        // last place has none left, and a refused one has none to lose.
        placeLeft &= ~bit | twoLeft;
        twoLeft &= ~bit;
    }
    for (int k = 0; k < fillSlots; ++k) reels[k / 5][1 + k % 5] = fill[k];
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
