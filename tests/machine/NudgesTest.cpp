// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/machine/RollScript.h"

namespace {

// How often each symbol fills slots 1 to 5 of the three reels.
void CountFill(const CMachine& m, int (&counts)[9])
{
    // Clears the array first, so callers can pass it uninitialised.
    for (int& count : counts) {
        count = 0;
    }
    for (int reel = 0; reel < 3; ++reel) {
        for (int slot = 1; slot <= 5; ++slot) {
            ++counts[m.reels[reel][slot]];
        }
    }
}

TEST(SetupNudges, AFillWithoutPrizeHoldsNoSymbolThreeTimes)
{
    SeedRoll(3);
    for (int round = 0; round < 2000; ++round) {
        CMachine m;
        // Cycles through 1, 2 and 3 nudges.
        m.nudgesLeft = 1 + round % 3;
        m.SetupNudges(false);
        ASSERT_EQ(m.baseState, BaseNudgesOffered);
        int counts[9];
        CountFill(m, counts);
        // One bell and two of each of the eight other symbols allow 17 entries for 15 slots, so
        // the counts here can only be bounded, not fixed.
        ASSERT_LE(counts[Bell], 1);
        for (int symbol = 1; symbol < 9; ++symbol) {
            ASSERT_LE(counts[symbol], 2) << "symbol " << symbol;
        }
        // Slot 0 of each reel takes the last three draws, unrestricted.
        CRollModel tail(CRollModel::Before(CRollModel::Before(CRollModel::Before(RollState()))));
        // The model was stepped back three states from the end, so it repeats those draws, one for
        // each reel from left to right.
        for (int reel = 0; reel < 3; ++reel) {
            ASSERT_EQ(m.reels[reel][0], tail.Next(9));
        }
    }
    CMachine m;
    m.nudgesLeft = 3;
    m.SetupNudges(false);
    EXPECT_STREQ(m.message, "AVANCES  3");
}

TEST(SetupNudges, WithAPrizeTheOtherQuotasFillEverySlotExactly)
{
    // Ordered by symbol number, so symbol 3, Grapes, finds 2.4 at index 2.
    const double prizes[] = {0.8, 1.6, 2.4, 4.0, 8.0, 20.0, 40.0, 80.0};
    SeedRoll(11);
    for (int symbol = 1; symbol <= 8; ++symbol) {
        for (int round = 0; round < 200; ++round) {
            CMachine m;
            // Must be set before the fill, since the prize tells which symbol to leave out.
            m.prize = prizes[symbol - 1];
            m.SetupNudges(true);
            int counts[9];
            CountFill(m, counts);
            // With one symbol left out, one bell and two each of the seven others make exactly 15,
            // so each quota has to be used up.
            ASSERT_EQ(counts[Bell], 1);
            for (int other = 1; other < 9; ++other) {
                ASSERT_EQ(counts[other], other == symbol ? 0 : 2) << "prize symbol " << symbol;
            }
        }
    }
}

using Needs = std::tuple<int, int, int>;

// Where the hidden prize symbol sits on each reel, as nudges needed: the fill leaves it out,
// so the only copies are the ones placed.
Needs FindNeeds(const CMachine& m, int symbol)
{
    // A reel without the symbol keeps -1, which matches no row of the expected table.
    int needs[3] = {-1, -1, -1};
    for (int reel = 0; reel < 3; ++reel) {
        for (int slot = 1; slot <= 5; ++slot) {
            if (m.reels[reel][slot] == symbol) {
                EXPECT_EQ(needs[reel], -1) << "the symbol shows twice on reel " << reel + 1;
                // Slot 1 is the pay line and a nudge moves each symbol down one slot, so a symbol
                // in slot 3 needs two.
                needs[reel] = slot - 1;
            }
        }
    }
    return {needs[0], needs[1], needs[2]};
}

// The table of needs, read by the draws that follow the fill.
Needs ExpectedNeeds(int nudges, CRollModel& rolls)
{
    // The order inside each table is part of the expectation, because the draw is used directly as
    // the index.
    const Needs one[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Needs pair[3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    const Needs two[3] = {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
    const Needs three[3] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}};
    const Needs twoOne[6] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}};
    if (nudges == 1) {
        return one[rolls.Next(3)];
    }
    if (nudges == 2) {
        if (rolls.Next(2) == 1) return one[rolls.Next(3)];
        if (rolls.Next(2) == 1) return pair[rolls.Next(3)];
        return two[rolls.Next(3)];
    }
    // Draw 1 picks a single nudge, 0 goes on to a pair or a double, and 2 goes on to the rows that
    // use all three nudges.
    const int g = rolls.Next(3);
    if (g == 1) return one[rolls.Next(3)];
    if (g == 0) {
        if (rolls.Next(2) == 1) return pair[rolls.Next(3)];
        return two[rolls.Next(3)];
    }
    const int mDraw = rolls.Next(3);
    if (mDraw == 0) return three[rolls.Next(3)];
    if (mDraw == 1) return twoOne[rolls.Next(6)];
    // This row takes no further draw, which matters because the caller also compares the generator
    // states.
    return {1, 1, 1};
}

TEST(PlaceNudgePrize, EveryRowIsReachedAndFollowsItsDraws)
{
    // For three nudges the rows are 3 single, 3 pair, 3 double, 3 triple, 6 two-and-one and 1 with
    // one on each reel, 19 in all.
    const std::size_t rowsPerCount[4] = {0, 3, 9, 19};
    SeedRoll(5);
    for (int nudges = 1; nudges <= 3; ++nudges) {
        std::set<Needs> seen;
        for (int round = 0; round < 3000; ++round) {
            CMachine m;
            m.prize = round % 2 == 0 ? 2.4 : 80.0;
            // Worked out beforehand because PlaceNudgePrize clears the prize.
            const int symbol = m.prize == 2.4 ? Grapes : BlueBar;
            m.nudgesLeft = nudges;

            // The fill alone, on a copy, tells where the draws of the needs begin.
            const unsigned int start = RollState();
            CMachine fill = m;
            fill.SetupNudges(true);
            CRollModel rolls(RollState());
            // Puts the generator back to where the copy's fill began, so PlaceNudgePrize repeats
            // that fill and then reaches the draws held by the model.
            SetRollState(start);

            m.PlaceNudgePrize();
            const Needs needs = FindNeeds(m, symbol);
            ASSERT_EQ(needs, ExpectedNeeds(nudges, rolls));
            ASSERT_EQ(RollState(), rolls.state);
            // The hidden prize must be within reach of the nudges offered.
            ASSERT_LE(std::get<0>(needs) + std::get<1>(needs) + std::get<2>(needs), nudges);
            ASSERT_EQ(m.prize, 0.0);
            ASSERT_EQ(m.baseState, BaseNudgesOffered);
            seen.insert(needs);
        }
        // Equality in both directions matters: fewer rows means one is never reached, more means
        // one outside the table. The fixed seed makes the count repeatable.
        EXPECT_EQ(seen.size(), rowsPerCount[nudges]) << nudges << " nudges";
    }
}

// Nudging each reel as many times as it needs brings the hidden prize onto the pay line.
TEST(PlaceNudgePrize, TheRightNudgesCompleteTheLine)
{
    SeedRoll(21);
    for (int round = 0; round < 300; ++round) {
        CMachine m;
        m.prize = 8.0;
        m.nudgesLeft = 1 + round % 3;
        m.PlaceNudgePrize();
        // Read before any nudge, since the shifts below move the symbol.
        const Needs needs = FindNeeds(m, Watermelon);
        const int need[3] = {std::get<0>(needs), std::get<1>(needs), std::get<2>(needs)};
        for (int reel = 0; reel < 3; ++reel) {
            for (int step = 0; step < need[reel]; ++step) {
                // Going upwards copies each slot before it is overwritten; going downwards would
                // spread slot 5 over the whole reel. Slot 5 itself keeps its symbol.
                for (int slot = 0; slot < 5; ++slot) {
                    m.reels[reel][slot] = m.reels[reel][slot + 1];
                }
            }
        }
        ASSERT_EQ(m.reels[0][1], Watermelon);
        ASSERT_EQ(m.reels[1][1], Watermelon);
        ASSERT_EQ(m.reels[2][1], Watermelon);
    }
}

}  // namespace
