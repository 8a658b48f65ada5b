// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/machine/UpperTestSupport.h"

TEST(UpperPlay, ThresholdFollowsTheBank)
{
    struct Case {
        int bankUnits;
        int threshold;
    };
    const Case cases[] = {
        {0, 100},   {40, 100},  {41, 90},   {1000, 90}, {1001, 85},
        {1500, 85}, {1501, 80}, {2000, 80}, {2001, 75}, {100000, 75},
    };
    for (const Case& c : cases) {
        CMachine m = MachineWithBank(c.bankUnits);
        m.SetUpperThreshold();
        EXPECT_EQ(m.winThreshold, c.threshold) << "bank units " << c.bankUnits;
    }
}

// The upper prize table. Each case names the draws that lead to it: the table draw c, then
// the row's own draw when it has one. The board must be what ComposeWinningBoard makes
// from the draws that follow, so a draw taken too early or too late shows up.
TEST(UpperPlay, PrizeTableRowsWithTheirBankConditions)
{
    struct Case {
        std::vector<Draw> draws;
        int bankUnits;
        double prize;  // the prize before the draw is 99.0; outcomes 2 and 3 leave it
        int outcome;
        int symbol;
        int lineCount;
    };
    constexpr double untouched = 99.0;
    const Case cases[] = {
        // c 0..15: the megapot whatever the bank.
        {{{100, 0}}, 100000, untouched, 3, Spot, 1},
        {{{100, 15}}, 100000, untouched, 3, Spot, 1},
        // 16..74: 4.00 on one line of Pouch (Roll(2) = 1) or Tree (0), when Bank > 4.00.
        {{{100, 16}, {2, 1}}, 21, 4.0, 1, Pouch, 1},
        {{{100, 74}, {2, 0}}, 21, 4.0, 1, Tree, 1},
        {{{100, 16}}, 20, untouched, 3, Spot, 1},
        // 75..79: 8.00 on two lines, Bank > 8.00.
        {{{100, 75}, {2, 0}}, 41, 8.0, 1, Tree, 2},
        {{{100, 79}, {2, 1}}, 41, 8.0, 1, Pouch, 2},
        {{{100, 79}}, 40, untouched, 3, Spot, 1},
        // 80..84: 12.00 on three lines, Bank > 12.00.
        {{{100, 80}, {2, 1}}, 61, 12.0, 1, Pouch, 3},
        {{{100, 84}, {2, 0}}, 61, 12.0, 1, Tree, 3},
        {{{100, 80}}, 60, untouched, 3, Spot, 1},
        // 85..87: 16.00 on four lines, Bank > 16.00.
        {{{100, 85}, {2, 0}}, 81, 16.0, 1, Tree, 4},
        {{{100, 87}, {2, 1}}, 81, 16.0, 1, Pouch, 4},
        {{{100, 87}}, 80, untouched, 3, Spot, 1},
        // 88: 20.00 on every cell, Bank > 20.00.
        {{{100, 88}, {2, 1}}, 101, 20.0, 1, Pouch, 5},
        {{{100, 88}, {2, 0}}, 101, 20.0, 1, Tree, 5},
        {{{100, 88}}, 100, untouched, 3, Spot, 1},
        // 89: 20.00 on one GreenDollar line, Bank > 20.00.
        {{{100, 89}}, 101, 20.0, 1, GreenDollar, 1},
        {{{100, 89}}, 100, untouched, 3, Spot, 1},
        // 90: Bank > 40.00; Roll(3) not 0 gives 40.00 on RedDollar, 0 gives 8.00 on two Pouch lines.
        {{{100, 90}, {3, 1}}, 201, 40.0, 1, RedDollar, 1},
        {{{100, 90}, {3, 2}}, 201, 40.0, 1, RedDollar, 1},
        {{{100, 90}, {3, 0}}, 201, 8.0, 1, Pouch, 2},
        {{{100, 90}}, 200, untouched, 3, Spot, 1},
        // 91: Bank > 80.00; Roll(4) = 1 gives 80.00 on BlueDollar, anything else 8.00 on two Pouch lines.
        {{{100, 91}, {4, 1}}, 401, 80.0, 1, BlueDollar, 1},
        {{{100, 91}, {4, 0}}, 401, 8.0, 1, Pouch, 2},
        {{{100, 91}, {4, 3}}, 401, 8.0, 1, Pouch, 2},
        {{{100, 91}}, 400, untouched, 3, Spot, 1},
        // 92..99: the surprise whatever the bank.
        {{{100, 92}}, 0, untouched, 2, Luck, 1},
        {{{100, 99}}, 100000, untouched, 2, Luck, 1},
    };
    for (const Case& c : cases) {
        std::string name = "c " + std::to_string(c.draws[0].value) + " bank units " + std::to_string(c.bankUnits);
        if (c.draws.size() > 1)
            name += " then Roll(" + std::to_string(c.draws[1].range) + ") = " + std::to_string(c.draws[1].value);
        SCOPED_TRACE(name);

        const unsigned int seed = SeedWhere([&c] {
            for (const Draw& d : c.draws)
                if (Roll(d.range) != d.value) return false;
            return true;
        });
        ASSERT_NE(seed, 0u);

        SkipDraws(seed, c.draws);
        CMachine expected;
        expected.ComposeWinningBoard(c.symbol, c.lineCount);
        const unsigned int stateAfter = RollState();

        SeedRoll(seed);
        CMachine m = MachineWithBank(c.bankUnits);
        m.prize = untouched;
        EXPECT_EQ(m.DrawUpperPrize(), c.outcome);
        EXPECT_EQ(m.prize, c.prize);
        EXPECT_EQ(0, std::memcmp(m.upperBoard, expected.upperBoard, sizeof m.upperBoard));
        EXPECT_EQ(static_cast<int>(CompleteLines(m.upperBoard).size()), c.lineCount);
        EXPECT_EQ(RollState(), stateAfter);
        EXPECT_EQ(m.bankUnits, c.bankUnits);  // deciding takes nothing from the bank
    }
}

TEST(UpperPlay, DecisionAgainstTheThreshold)
{
    struct Case {
        std::vector<Draw> draws;  // r, then the prize table's draws
        int bankUnits;
        int state;
        int steps;
        double prize;
    };
    const Case cases[] = {
        {{{100, 89}}, 41, UpperIdle, 0, 0.0},                     // just below 90: a losing board
        {{{100, 90}, {100, 20}}, 41, UpperPrizeHeld, 1, 4.0},     // at the threshold: drawn
        {{{100, 99}}, 40, UpperIdle, 0, 0.0},                     // Bank <= 8.00: never drawn
        {{{100, 74}}, 1001, UpperIdle, 0, 0.0},                   // threshold 85
        {{{100, 85}, {100, 88}}, 1001, UpperPrizeHeld, 5, 20.0},  // 20.00 is five steps
        {{{100, 75}, {100, 91}, {4, 1}}, 2001, UpperPrizeHeld, 20, 80.0},
        {{{100, 95}, {100, 3}}, 41, UpperMegapot, 0, 0.0},
        {{{100, 95}, {100, 85}}, 41, UpperMegapot, 0, 0.0},  // 16.00 not covered: megapot
        {{{100, 90}, {100, 92}}, 41, UpperPayAll, 0, 0.0},   // surprise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("r " + std::to_string(c.draws[0].value) + " bank units " + std::to_string(c.bankUnits));
        const unsigned int seed = SeedWhere([&c] {
            for (const Draw& d : c.draws)
                if (Roll(d.range) != d.value) return false;
            return true;
        });
        ASSERT_NE(seed, 0u);
        SeedRoll(seed);
        CMachine m = MachineWithBank(c.bankUnits);
        m.DecideUpperPlay();
        EXPECT_EQ(m.upperState, c.state);
        EXPECT_EQ(m.prize, c.prize);
        if (c.state == UpperPrizeHeld) {
            EXPECT_EQ(m.upperSteps, c.steps);
        }
        if (c.state == UpperIdle) {
            EXPECT_TRUE(CompleteLines(m.upperBoard).empty());
            // The losing board is composed from the draws right after r.
            SkipDraws(seed, {c.draws[0]});
            CMachine expected;
            expected.ComposeLosingBoard(7);
            EXPECT_EQ(0, std::memcmp(m.upperBoard, expected.upperBoard, sizeof m.upperBoard));
        }
    }
}

TEST(UpperPlay, ExchangeStepDoublesOrTurnsAStepIntoFiveCredits)
{
    struct Case {
        int d;
        int bankUnits;
        int stepsBefore;
        int stepsAfter;
        int bonusAfter;  // from 10
        int state;
        const char* message;
    };
    const Case cases[] = {
        {91, 81, 2, 3, 10, UpperPrizeHeld, "   DOBLA"},        {99, 81, 1, 2, 10, UpperPrizeHeld, "   DOBLA"},
        {90, 100000, 2, 1, 15, UpperPrizeHeld, "GANE BONUS!"},  // 90 is not above 90
        {99, 80, 2, 1, 15, UpperPrizeHeld, "GANE BONUS!"},      // Bank 16.00 is not above 16.00
        {0, 81, 1, 0, 15, UpperIdle, "GANE BONUS!"},            // the last step ends the prize
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d " + std::to_string(c.d) + " bank units " + std::to_string(c.bankUnits));
        SeedRoll(SeedFor({{100, c.d}}));
        CMachine m = MachineWithBank(c.bankUnits);
        m.bonus = 10;
        m.upperState = UpperPrizeHeld;
        m.upperSteps = c.stepsBefore;
        m.prize = 4.0 * c.stepsBefore;
        m.ExchangeStep();
        EXPECT_EQ(m.upperSteps, c.stepsAfter);
        EXPECT_EQ(m.prize, 4.0 * c.stepsAfter);
        EXPECT_EQ(m.bonus, c.bonusAfter);
        EXPECT_EQ(m.upperState, c.state);
        EXPECT_STREQ(m.message, c.message);
        EXPECT_EQ(m.bankUnits, c.bankUnits);
    }
}
