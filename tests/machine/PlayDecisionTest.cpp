// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>

#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/machine/RollScript.h"

namespace {

bool ThreeEqual(const CMachine& m)
{
    return m.reels[0][1] == m.reels[1][1] && m.reels[1][1] == m.reels[2][1];
}

bool AnyBell(const CMachine& m)
{
    return m.reels[0][1] == Bell || m.reels[1][1] == Bell || m.reels[2][1] == Bell;
}

TEST(WinThreshold, FollowsTheBankBandsWithTheirUpperEdgesInside)
{
    struct Case {
        int bankUnits;
        int threshold;
    };
    // 110 is above every draw from 0 to 99, so with 20 units or less no play can reach the
    // threshold and win.
    const Case cases[] = {
        {2001, 60}, {2000, 70},  // exactly 400 euros is not more than 400
        {1501, 70}, {1500, 80}, {1001, 80}, {1000, 90}, {21, 90}, {20, 110}, {0, 110}, {-50, 110},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = c.bankUnits;
        m.ComputeWinThreshold();
        EXPECT_EQ(m.winThreshold, c.threshold) << c.bankUnits << " units";
    }
}

TEST(DrawPrize, EachRowOfThePayTableAndItsBankCondition)
{
    struct Case {
        int draw;
        int bankUnits;
        int result;
        int symbol;  // on all three pay-line slots; -1 = line untouched
        double prize;
    };
    // Both ends of each prize's draw range are covered, and the bank must be strictly more than
    // the prize: 100 units are 20.00 and do not cover a GreenBar. The 12-unit row hangs on
    // floating-point rounding, as 12 times 0.20 is nominally equal to 2.40; changing how Bank is
    // computed can flip it.
    const Case cases[] = {
        {0, 5000, 1, Orange, 0.8},
        {49, 5000, 1, Orange, 0.8},
        {50, 5000, 1, Plum, 1.6},
        {69, 5000, 1, Plum, 1.6},
        {70, 5000, 1, Grapes, 2.4},
        {79, 5000, 1, Grapes, 2.4},
        {80, 5000, 1, Cherries, 4.0},
        {87, 5000, 1, Cherries, 4.0},
        {88, 5000, 1, Watermelon, 8.0},
        {92, 5000, 1, Watermelon, 8.0},
        {93, 5000, 1, GreenBar, 20.0},
        {94, 5000, 1, RedBar, 40.0},
        {95, 5000, 1, BlueBar, 80.0},
        {96, 5000, 2, Bell, -1},
        {99, 0, 2, Bell, -1},  // bells need no bank
        {0, 5, 1, Orange, 0.8},
        {0, 4, 0, -1, -1},         // 0.80 in the bank is not more
        {70, 12, 1, Grapes, 2.4},  // 12 units are just more than 2.40
        {70, 11, 0, -1, -1},
        {50, 8, 0, -1, -1},
        {80, 20, 0, -1, -1},
        {88, 40, 0, -1, -1},
        {93, 100, 0, -1, -1},
        {94, 200, 0, -1, -1},
        {95, 400, 0, -1, -1},  // never replaced by a smaller prize
        {95, 401, 1, BlueBar, 80.0},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = c.bankUnits;
        m.prize = -1;  // marks what the draw leaves untouched
        // Starts in a state the draw does not set, so a result of 0 or 2 can be seen to leave it
        // alone.
        m.baseState = BaseNudgesOffered;
        const int lineBefore[3] = {m.reels[0][1], m.reels[1][1], m.reels[2][1]};
        ASSERT_TRUE(ArrangeDraws({{100, c.draw}}));
        EXPECT_EQ(m.DrawPrize(), c.result) << "draw " << c.draw << ", " << c.bankUnits << " units";
        EXPECT_EQ(m.prize, c.prize) << "draw " << c.draw;
        EXPECT_EQ(m.baseState, c.result == 1 ? BasePrizeShowing : BaseNudgesOffered);
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(m.reels[reel][1], c.symbol < 0 ? lineBefore[reel] : c.symbol) << "draw " << c.draw;
        }
    }
}

// Losing lines of a play below the threshold, with every draw arranged: play draw r, the
// three pay-line symbols, then the hold draw when the line could be held.
TEST(DecidePlay, LosingLinesReplaceBellsUnder90AndBreakThreeOfAKind)
{
    struct Case {
        int bankUnits;
        int r;
        int drawn[3];
        int shown[3];
    };
    // Below 90 a bell becomes Watermelon (5) on reel 1 and Grapes (3) on reels 2 and 3. Only then
    // is three of a kind broken, by moving reel 1 to the next symbol, with 8 wrapping to Bell (0).
    // So {3, 0, 0} becomes {3, 3, 3} and then {4, 3, 3}. The order matters: the wrapped bell in
    // {0, 8, 8} must not be replaced again.
    const Case cases[] = {
        {0, 10, {0, 0, 0}, {Watermelon, Grapes, Grapes}},
        {0, 89, {0, 4, 6}, {Watermelon, 4, 6}},
        {0, 89, {2, 0, 0}, {2, Grapes, Grapes}},
        {0, 90, {0, 4, 0}, {Bell, 4, Bell}},  // from 90 up bells stay
        {0, 99, {0, 0, 0}, {Orange, Bell, Bell}},
        {0, 10, {8, 8, 8}, {Bell, 8, 8}},  // three of a kind is broken on reel 1
        {0, 10, {0, 5, 5}, {6, 5, 5}},     // a replaced bell can make three of a kind too
        {0, 10, {3, 0, 0}, {4, 3, 3}},
        {0, 10, {3, 3, 3}, {4, 3, 3}},
        {5000, 52, {1, 2, 3}, {1, 2, 3}},  // threshold 60: 52 is the last losing draw
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = c.bankUnits;
        ASSERT_TRUE(ArrangeDraws({{100, c.r}, {9, c.drawn[0]}, {9, c.drawn[1]}, {9, c.drawn[2]}}));
        m.DecidePlay();
        EXPECT_EQ(m.lastDraw, c.r);
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(m.reels[reel][1], c.shown[reel]) << "r " << c.r << " reel " << reel + 1;
        }
        EXPECT_NE(m.baseState, BaseNudgesOffered);
        EXPECT_NE(m.baseState, BasePrizeShowing);
    }
}

TEST(DecidePlay, SevenDrawsBelowTheThresholdTeaseWithNudges)
{
    struct Case {
        int bankUnits;
        int r;
        bool nudges;
    };
    // The tease covers the seven draws just under the threshold. At 5000 units the threshold is
    // 60, so 53 to 59 tease and 52 still loses. At 20 units it is 110, and the tease would start
    // at 103, which no draw reaches.
    const Case cases[] = {
        {5000, 52, false}, {5000, 53, true}, {5000, 59, true}, {1800, 63, true}, {1800, 62, false}, {100, 83, true},
        {100, 89, true},   {100, 82, false}, {20, 99, false},  {20, 0, false},  // 4 euros or less: only losing lines
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = c.bankUnits;
        // The second draw sets the nudge count to one more than its value, so 1 gives 2 nudges. On
        // a losing line the same draw is taken as reel 1's symbol instead; a value that leaves 1
        // modulo 3 gives symbol 1, 4 or 7, which does no harm here.
        ASSERT_TRUE(ArrangeDraws({{100, c.r}, {3, 1}}));
        m.DecidePlay();
        if (c.nudges) {
            EXPECT_EQ(m.baseState, BaseNudgesOffered) << "r " << c.r;
            EXPECT_EQ(m.nudgesLeft, 2);
            EXPECT_STREQ(m.message, "AVANCES  2");
        } else {
            EXPECT_NE(m.baseState, BaseNudgesOffered) << "r " << c.r;
        }
    }
}

TEST(DecidePlay, HoldsAreOfferedOnAPairWithoutBellsWhenTheBankExceeds8)
{
    struct Case {
        int bankUnits;
        int line[3];
        int h;
        bool offered;
    };
    const Case cases[] = {
        {41, {4, 4, 6}, 41, true},   {41, {2, 6, 2}, 99, true},
        {41, {7, 3, 3}, 41, true},   {41, {4, 4, 6}, 40, false},  // the hold draw must be above 40
        {40, {4, 4, 6}, 99, false},                               // 8.00 in the bank is not more than 8
        {5000, {1, 1, 2}, 41, true},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = c.bankUnits;
        // Old holds and an old prize are planted so the test can see them cleared. The prize goes
        // to 0 for every pair here, even when the bank or the hold draw rules the offer out.
        m.held[0] = m.held[1] = m.held[2] = 1;
        m.prize = 3.0;
        ASSERT_TRUE(ArrangeDraws({{100, 10}, {9, c.line[0]}, {9, c.line[1]}, {9, c.line[2]}, {100, c.h}}));
        m.DecidePlay();
        EXPECT_EQ(m.prize, 0.0);
        if (c.offered) {
            EXPECT_EQ(m.baseState, BaseHoldsOffered) << c.bankUnits << " units, h " << c.h;
            EXPECT_EQ(m.held[0] + m.held[1] + m.held[2], 0);
        } else {
            EXPECT_EQ(m.baseState, BaseIdle) << c.bankUnits << " units, h " << c.h;
        }
    }
}

TEST(DecidePlay, NoHoldDrawWithoutAPairOrWithABell)
{
    struct Case {
        int r;
        int drawn[3];
    };
    // Bells come through only from 90 up, with an empty bank.
    const Case cases[] = {{10, {1, 2, 3}}, {95, {0, 4, 4}}, {95, {5, 5, 0}}, {10, {8, 8, 8}}};
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = 0;
        m.prize = 3.0;
        ASSERT_TRUE(ArrangeDraws({{100, c.r}, {9, c.drawn[0]}, {9, c.drawn[1]}, {9, c.drawn[2]}}));
        // The model starts at the arranged state and takes four steps, one for the play draw and
        // three for the symbols. The modulus passed to Next does not affect the state, so 1 will
        // do. Equal states afterwards mean that no fifth draw was made.
        CRollModel model(RollState());
        for (int i = 0; i < 4; ++i) {
            model.Next(1);
        }
        m.DecidePlay();
        EXPECT_EQ(RollState(), model.state) << "a hold draw was made for r " << c.r;
        EXPECT_EQ(m.baseState, BaseIdle);
        EXPECT_EQ(m.prize, 3.0);
    }
}

TEST(DecidePlay, DrawnPrizesShowOrBecomeNudgePuzzles)
{
    struct Case {
        int c;
        int n;
        int state;
        double prize;
    };
    // n decides whether a drawn prize is shown: up to 80 it is, from 81 it becomes a nudge puzzle
    // and the prize stays 0 for now.
    const Case cases[] = {
        {0, 80, BasePrizeShowing, 0.8},
        {95, 0, BasePrizeShowing, 80.0},
        {0, 81, BaseNudgesOffered, 0.0},  // hidden above the pay line
        {93, 99, BaseNudgesOffered, 0.0},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = 5000;
        // 5000 units give a threshold of 60, so 60 is the lowest play draw that wins.
        ASSERT_TRUE(ArrangeDraws({{100, 60}, {100, c.c}, {100, c.n}}));
        m.DecidePlay();
        EXPECT_EQ(m.baseState, c.state) << "c " << c.c << " n " << c.n;
        EXPECT_EQ(m.prize, c.prize);
        if (c.state == BasePrizeShowing) {
            EXPECT_TRUE(ThreeEqual(m));
        } else {
            EXPECT_GE(m.nudgesLeft, 1);
            EXPECT_LE(m.nudgesLeft, 3);
        }
    }
}

TEST(DecidePlay, ThreeBellsClearThePrizeAndCountAsBonus)
{
    CMachine m;
    m.bankUnits = 5000;
    m.prize = 2.0;
    ASSERT_TRUE(ArrangeDraws({{100, 99}, {100, 97}}));
    m.DecidePlay();
    EXPECT_EQ(m.baseState, BaseIdle);
    EXPECT_EQ(m.prize, 0.0);
    // Bell is 0 and no symbol is negative, so the sum equals Bell only when all three reels show
    // one.
    EXPECT_EQ(m.reels[0][1] + m.reels[1][1] + m.reels[2][1], Bell);
    m.CountBells();
    EXPECT_EQ(m.bonus, 3);
    EXPECT_STREQ(m.message, "  BONUS");
}

TEST(DecidePlay, AnUnaffordablePrizeGivesAnyLineButThreeOfAKind)
{
    struct Case {
        int drawn[3];
        int shown[3];
    };
    // Bells stay here because the play draw is 95, but three of a kind is still broken on reel 1:
    // {0, 0, 0} becomes {1, 0, 0}. The last line ends as a pair without bells and with 60 euros in
    // the bank, yet the play is expected to end idle.
    const Case cases[] = {{{0, 0, 0}, {Orange, Bell, Bell}}, {{0, 3, 0}, {Bell, 3, Bell}}, {{6, 6, 6}, {7, 6, 6}}};
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = 300;  // 60 euros: threshold 90, too little for a BlueBar
        m.prize = 5.0;
        m.baseState = BasePrizeShowing;
        ASSERT_TRUE(ArrangeDraws({{100, 95}, {100, 95}, {9, c.drawn[0]}, {9, c.drawn[1]}, {9, c.drawn[2]}}));
        m.DecidePlay();
        EXPECT_EQ(m.baseState, BaseIdle);
        EXPECT_EQ(m.prize, 0.0);
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(m.reels[reel][1], c.shown[reel]);
        }
    }
}

// Over many plays at every bank band: three of a kind comes only from a drawn prize, and a
// losing line below 90 shows a bell only where it broke three BlueBar.
TEST(DecidePlay, LinesOverManyPlaysAtEveryBank)
{
    // Seeded once for all banks, so the 28000 plays differ from one another but repeat exactly on
    // each run.
    SeedRoll(7);
    for (int bankUnits : {0, 20, 21, 600, 1200, 1700, 2500}) {
        for (int play = 0; play < 4000; ++play) {
            CMachine m;
            m.bankUnits = bankUnits;
            m.RandomizeOuterRows();
            m.DecidePlay();
            if (ThreeEqual(m)) {
                ASSERT_TRUE(m.baseState == BasePrizeShowing || m.reels[0][1] == Bell);
                ASSERT_GE(m.lastDraw, m.winThreshold);
            }
            if (m.baseState == BasePrizeShowing) {
                ASSERT_TRUE(ThreeEqual(m));
                ASSERT_GT(m.Bank(), m.prize);
            }
            // The seven draws under the threshold tease, so a line is a losing one only up to
            // threshold minus 8: 82 for a threshold of 90.
            const bool losingLine = m.lastDraw <= m.winThreshold - 8;
            if (losingLine) {
                ASSERT_FALSE(ThreeEqual(m));
                // Draws from 90 up are left out because a threshold of 110 makes them losing lines
                // that keep their bells.
                if (m.lastDraw < 90 && AnyBell(m)) {
                    ASSERT_EQ(m.reels[0][1], Bell);
                    ASSERT_EQ(m.reels[1][1], BlueBar);
                    ASSERT_EQ(m.reels[2][1], BlueBar);
                }
            }
            if (bankUnits <= 20) {
                ASSERT_TRUE(losingLine);
                ASSERT_NE(m.baseState, BaseHoldsOffered);
            }
        }
    }
}

TEST(CountBells, OneBonusPerBellAndOneMessage)
{
    struct Case {
        int line[3];
        int bonus;
        const char* message;
    };
    const Case cases[] = {
        {{1, 2, 3}, 0, "before"},
        {{0, 2, 3}, 1, "  BONUS"},
        {{4, 0, 0}, 2, "  BONUS"},
        {{0, 0, 0}, 3, "  BONUS"},
    };
    for (const Case& c : cases) {
        CMachine m;
        // Starting from 10 shows that bells add to the bonus already there instead of replacing
        // it.
        m.bonus = 10;
        m.SetMessage("before");
        for (int reel = 0; reel < 3; ++reel) {
            m.reels[reel][1] = c.line[reel];
        }
        m.CountBells();
        EXPECT_EQ(m.bonus, 10 + c.bonus);
        EXPECT_STREQ(m.message, c.message);
    }
}

TEST(PrizeForSymbol, PricesTheFirstReelsPayLineSymbol)
{
    // Indexed by symbol. The -1.0 at Bell (0) and at 9, which is past the last symbol, means the
    // prize keeps the value set before the call.
    const double prizes[] = {-1.0, 0.8, 1.6, 2.4, 4.0, 8.0, 20.0, 40.0, 80.0, -1.0};
    for (int symbol = 0; symbol <= 9; ++symbol) {
        CMachine m;
        m.prize = -1.0;
        m.reels[0][1] = symbol;
        m.reels[1][1] = Bell;  // only reel 1 is read
        m.PrizeForSymbol();
        EXPECT_EQ(m.prize, prizes[symbol]) << "symbol " << symbol;
    }
}

TEST(RandomizeOuterRows, BottomRowThenTopRowLeftToRight)
{
    SeedRoll(99);
    CRollModel model(99);
    // Built after seeding, so the comparison holds only while constructing a machine makes no
    // draws.
    CMachine m;
    m.RandomizeOuterRows();
    for (int slot : {0, 2}) {
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(m.reels[reel][slot], model.Next(9)) << "reel " << reel + 1 << " slot " << slot;
        }
    }
    EXPECT_EQ(m.reels[0][1], Plum);  // the pay line is left alone
}

}  // namespace
