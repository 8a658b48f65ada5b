// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/machine/RollScript.h"

namespace {

// Runs single steps of the gamble on machines whose prize, bank and state are set by hand.
// ArrangeDraws first puts the shared generator where the next draw gives the wanted g, so it must
// come right before Gamble. A win raises the prize in place, while a loss only sets the machine
// idle and leaves the prize for LoseGamble, which turns it into bonus and clears it.
TEST(Gamble, ClimbsTheLadderOnlyAboveTheLimitAndWithinTheBank)
{
    struct Case {
        double prize;
        int g;
        int bankUnits;
        double raisedTo;  // 0 = lost
    };
    // With a prize of 1.6, g 81 and 13 units reach 2.4, g 80 loses even with 5000 units, and 11
    // units lose because 2.20 does not cover 2.40. Prizes from 20.0 up, and amounts off the
    // ladder, lose even at 99.
    const Case cases[] = {
        {0.8, 61, 9, 1.6},   {0.8, 60, 5000, 0},  {0.8, 99, 8, 0},     // 1.60 in the bank is not more
        {1.6, 81, 13, 2.4},  {1.6, 80, 5000, 0},  {1.6, 81, 12, 2.4},  // 12 units exceed 2.40
        {1.6, 81, 11, 0},    {2.4, 81, 21, 4.0},  {2.4, 80, 5000, 0},   {2.4, 99, 20, 0},   {4.0, 81, 41, 8.0},
        {4.0, 80, 5000, 0},  {4.0, 99, 40, 0},    {8.0, 91, 101, 20.0}, {8.0, 90, 5000, 0}, {8.0, 99, 100, 0},
        {20.0, 99, 5000, 0}, {40.0, 99, 5000, 0}, {80.0, 99, 5000, 0},  {3.0, 99, 5000, 0}, {0.0, 99, 5000, 0},
    };
    for (const Case& c : cases) {
        for (int state : {BasePrizeShowing, BasePrizeRaised}) {
            CMachine m;
            m.prize = c.prize;
            m.bankUnits = c.bankUnits;
            m.baseState = state;
            ASSERT_TRUE(ArrangeDraws({{100, c.g}}));
            m.Gamble();
            SCOPED_TRACE(testing::Message() << c.prize << " with g " << c.g << " and " << c.bankUnits << " units");
            if (c.raisedTo > 0) {
                EXPECT_EQ(m.baseState, BasePrizeRaised);
                EXPECT_EQ(m.prize, c.raisedTo);
            } else {
                EXPECT_EQ(m.baseState, BaseIdle);
                EXPECT_EQ(m.prize, c.prize);  // left for LoseGamble
            }
        }
    }
}

TEST(Gamble, ALostPrizeBecomesBonus)
{
    struct Case {
        double prize;
        int bonus;
    };
    const Case cases[] = {
        {0.8, 1}, {1.6, 2}, {2.4, 3}, {4.0, 6}, {8.0, 11}, {20.0, 26}, {40.0, 51}, {80.0, 101}, {0.0, 0},
    };
    for (const Case& c : cases) {
        CMachine m;
        // Starting from 7 shows that the bonus is added to and not overwritten: losing 4.0 must
        // give 13.
        m.bonus = 7;
        m.prize = c.prize;
        m.LoseGamble();
        EXPECT_EQ(m.bonus, 7 + c.bonus) << c.prize;
        EXPECT_EQ(m.prize, 0.0);
    }
}

}  // namespace
