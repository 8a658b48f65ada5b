// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>

#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/machine/RollScript.h"

namespace {

// Scripts the generator and checks what DecideHeldPlay puts on the reels that are not held. Each
// scripted case arranges the draws, copies the generator state into a CRollModel to learn the
// outer rows, and only then lets the machine play, because playing moves the shared state on. The
// outcomes name what reels A and B get: the held symbol on both, a bell on A, a bell on B, or two
// drawn symbols. The last two tests cover all reels held and none held, by comparing generator
// states and reels.
enum Outcome { Both, BellFirst, BellSecond, Random };

// One reel held: the two spinning reels A and B, by the held reel (1 to 3).
constexpr int spinningA[4] = {0, 3, 1, 1};
// Index 0 is unused. With reel 1 held, A is reel 3 and B is reel 2, so A is not simply the
// leftmost; the order matters because A's outer rows are drawn before B's.
constexpr int spinningB[4] = {0, 2, 3, 2};

TEST(DecideHeldPlay, OneHeldReelFollowsTheOddsOfItsSymbol)
{
    struct Case {
        int heldReel;
        int symbol;
        int r;
        Outcome outcome;
    };
    // The rows sit on both sides of each limit. Orange on reel 1 or 2 completes from 81, puts a
    // bell on A from 71 and on B from 61, and is random up to 60; on reel 3 each limit is 30
    // lower. Cherries and Watermelon have no band for a bell on B, and below their limits the
    // three bars each have a single outcome.
    const Case cases[] = {
        {1, Orange, 81, Both},          {2, Orange, 81, Both},       {1, Orange, 80, BellFirst},
        {1, Orange, 71, BellFirst},     {1, Orange, 70, BellSecond}, {2, Orange, 61, BellSecond},
        {1, Orange, 60, Random},        {3, Orange, 51, Both},       {3, Orange, 50, BellFirst},
        {3, Orange, 41, BellFirst},     {3, Orange, 40, BellSecond}, {3, Orange, 31, BellSecond},
        {3, Orange, 30, Random},        {2, Plum, 86, Both},         {2, Plum, 85, BellFirst},
        {2, Plum, 81, BellFirst},       {2, Plum, 80, BellSecond},   {2, Plum, 76, BellSecond},
        {2, Plum, 75, Random},          {3, Grapes, 91, Both},       {3, Grapes, 90, BellFirst},
        {3, Grapes, 86, BellFirst},     {3, Grapes, 85, BellSecond}, {3, Grapes, 81, BellSecond},
        {3, Grapes, 80, Random},        {1, Cherries, 96, Both},     {1, Cherries, 95, BellFirst},
        {1, Cherries, 91, BellFirst},   {1, Cherries, 90, Random},   {2, Watermelon, 96, Both},
        {2, Watermelon, 91, BellFirst}, {2, Watermelon, 90, Random}, {3, GreenBar, 97, Both},
        {3, GreenBar, 96, BellFirst},   {3, GreenBar, 0, BellFirst}, {1, RedBar, 98, Both},
        {1, RedBar, 97, BellSecond},    {1, RedBar, 0, BellSecond},  {2, BlueBar, 99, Both},
        {2, BlueBar, 98, Random},       {2, BlueBar, 0, Random},
    };
    // Symbols the line draws take where they are drawn: never the held one, never a bell.
    for (const Case& c : cases) {
        // The two also differ from each other, so swapped reels would show. RedBar, which is 7,
        // gives 6 and 5; Watermelon, which is 5, gives 7 and 4.
        const int first = c.symbol == 7 ? 6 : 7;
        const int second = c.symbol == 5 ? 4 : 5;
        CMachine m;
        for (int reel = 0; reel < 3; ++reel) {
            m.reels[reel][1] = Plum;
            m.held[reel] = reel + 1 == c.heldReel;
        }
        m.reels[c.heldReel - 1][1] = c.symbol;
        m.baseState = BaseIdle;
        // No prize of the machine is 0.5, so finding it unchanged afterwards shows that the held
        // play only sets reels and leaves judging the line to its caller.
        m.prize = 0.5;
        // r, the outer rows of A and B, then up to two pay-line draws.
        const int drawnFirst = c.outcome == BellFirst ? second : first;
        // When A takes a bell it uses no pay-line draw, so B's symbol must already come from the
        // first of the two. In outcomes that need fewer draws the rest of the script goes unused.
        ASSERT_TRUE(ArrangeDraws({{100, c.r}, {9, -1}, {9, -1}, {9, -1}, {9, -1}, {9, drawnFirst}, {9, second}}));
        // The model replays the draws from the same state without moving the machine's generator.
        // The outer rows were left open with -1, so their values have to be read here.
        CRollModel rolls(RollState());
        rolls.Next(100);
        const int outer[4] = {rolls.Next(9), rolls.Next(9), rolls.Next(9), rolls.Next(9)};

        m.DecideHeldPlay();
        const int a = spinningA[c.heldReel] - 1;
        const int b = spinningB[c.heldReel] - 1;
        // The rows follow the order of Outcome, which is used as the index.
        const int expected[4][2] = {{c.symbol, c.symbol}, {Bell, second}, {first, Bell}, {first, second}};
        SCOPED_TRACE(testing::Message() << "held reel " << c.heldReel << ", symbol " << c.symbol << ", r " << c.r);
        EXPECT_EQ(m.reels[a][1], expected[c.outcome][0]);
        EXPECT_EQ(m.reels[b][1], expected[c.outcome][1]);
        EXPECT_EQ(m.reels[a][0], outer[0]);
        EXPECT_EQ(m.reels[a][2], outer[1]);
        EXPECT_EQ(m.reels[b][0], outer[2]);
        EXPECT_EQ(m.reels[b][2], outer[3]);
        EXPECT_EQ(m.reels[c.heldReel - 1][1], c.symbol);
        EXPECT_EQ(m.baseState, BaseIdle);
        EXPECT_EQ(m.prize, 0.5);
    }
}

TEST(DecideHeldPlay, TwoHeldReelsCompleteOrMissOnTheThird)
{
    struct Case {
        int held[3];
        int line[3];  // the spinning reel's entry is ignored
        int r;
        int shown;  // on the spinning reel; -1 = the drawn symbol
    };
    const int drawn = 8;
    // Each pair of rows sits at a limit and one below it: two Oranges complete at 71 and miss at
    // 70. A miss shows the drawn symbol, except for the three bars, where it shows a bell.
    const Case cases[] = {
        {{1, 1, 0}, {1, 1, 0}, 71, Orange},
        {{1, 1, 0}, {1, 1, 0}, 70, -1},
        {{0, 1, 1}, {0, 2, 2}, 81, Plum},
        {{0, 1, 1}, {0, 2, 2}, 80, -1},
        {{1, 0, 1}, {3, 0, 3}, 91, Grapes},
        {{1, 0, 1}, {3, 0, 3}, 90, -1},
        {{1, 1, 0}, {4, 4, 0}, 96, Cherries},
        {{1, 1, 0}, {4, 4, 0}, 95, -1},
        {{1, 1, 0}, {5, 5, 0}, 96, Watermelon},
        {{0, 1, 1}, {0, 6, 6}, 97, GreenBar},
        {{0, 1, 1}, {0, 6, 6}, 96, Bell},
        {{1, 0, 1}, {7, 0, 7}, 98, RedBar},
        {{1, 0, 1}, {7, 0, 7}, 97, Bell},
        {{1, 1, 0}, {8, 8, 0}, 99, BlueBar},
        {{1, 1, 0}, {8, 8, 0}, 98, Bell},
        {{1, 1, 0}, {8, 8, 0}, 0, Bell},
        // Different held symbols: reel 2 decides when it is held, else reel 1.
        {{0, 1, 1}, {0, 4, 2}, 99, Cherries},
        {{1, 1, 0}, {2, 4, 0}, 99, Cherries},
        {{1, 0, 1}, {4, 0, 2}, 99, Cherries},
    };
    for (const Case& c : cases) {
        CMachine m;
        int spinning = 0;
        for (int reel = 0; reel < 3; ++reel) {
            m.held[reel] = c.held[reel];
            m.reels[reel][1] = c.line[reel];
            if (c.held[reel] == 0) {
                spinning = reel;
                // The table's 0 is the number of Bell; left in place, it could pass for a bell the
                // machine had put there.
                m.reels[reel][1] = Plum;
            }
        }
        ASSERT_TRUE(ArrangeDraws({{100, c.r}, {9, -1}, {9, -1}, {9, drawn}}));
        CRollModel rolls(RollState());
        rolls.Next(100);
        // With one spinning reel the order of draws is r, bottom, top and then the pay line.
        const int bottom = rolls.Next(9);
        const int top = rolls.Next(9);

        m.DecideHeldPlay();
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", spinning reel " << spinning + 1);
        EXPECT_EQ(m.reels[spinning][1], c.shown < 0 ? drawn : c.shown);
        EXPECT_EQ(m.reels[spinning][0], bottom);
        EXPECT_EQ(m.reels[spinning][2], top);
        for (int reel = 0; reel < 3; ++reel) {
            if (reel != spinning) {
                EXPECT_EQ(m.reels[reel][1], c.line[reel]);
            }
        }
    }
}

TEST(DecideHeldPlay, AllHeldChangesNothingButTakesOneDraw)
{
    CMachine m;
    m.held[0] = m.held[1] = m.held[2] = 1;
    const CMachine before = m;
    SeedRoll(4);
    m.DecideHeldPlay();
    CRollModel rolls(4);
    rolls.Next(100);
    // Equal states mean the machine moved the generator exactly as far as one draw does.
    EXPECT_EQ(RollState(), rolls.state);
    EXPECT_EQ(0, std::memcmp(m.reels, before.reels, sizeof m.reels));
}

// With nothing held, after its own draw the held play is a fresh decision of a paid play.
TEST(DecideHeldPlay, NothingHeldDecidesAfreshAfterItsOwnDraw)
{
    for (unsigned int seed = 0; seed < 300; ++seed) {
        CMachine held;
        // Copied into the second machine as well, so a decision that depends on the bank falls the
        // same way on both.
        held.bankUnits = 1700;
        CMachine fresh = held;
        SeedRoll(seed);
        held.DecideHeldPlay();
        const unsigned int heldEnd = RollState();

        SeedRoll(seed);
        // Stands for the draw the held play makes first. Without it DecidePlay would start one
        // draw early and the two runs would part.
        Roll(100);
        fresh.DecidePlay();
        ASSERT_EQ(heldEnd, RollState());
        ASSERT_EQ(0, std::memcmp(held.reels, fresh.reels, sizeof held.reels));
        ASSERT_EQ(held.baseState, fresh.baseState);
        ASSERT_EQ(held.prize, fresh.prize);
        ASSERT_EQ(held.nudgesLeft, fresh.nudgesLeft);
    }
}

}  // namespace
