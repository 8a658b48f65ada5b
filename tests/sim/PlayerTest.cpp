// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "machine/CMachine.h"
#include "sim/CPlayer.h"

namespace {

// Reels by rows as the player sees them: top row (slot 2), pay line (slot 1), bottom
// (slot 0); the hidden slots hold what the test says.
CMachine Showing(const int top[3], const int line[3], int nudgesLeft, int hidden = Bell)
{
    CMachine m;
    for (int r = 0; r < 3; ++r) {
        m.reels[r][0] = hidden;
        m.reels[r][1] = line[r];
        m.reels[r][2] = top[r];
        for (int slot = 3; slot < 6; ++slot) m.reels[r][slot] = hidden;
    }
    m.baseState = BaseNudgesOffered;
    m.nudgesLeft = nudgesLeft;
    return m;
}

}  // namespace

TEST(Player, NudgesTowardWhatItCanSee)
{
    struct Case {
        const char* what;
        int top[3];
        int line[3];
        int nudgesLeft;
        int reel;
    } cases[] = {
        {"a top row of three needs three nudges", {Plum, Plum, Plum}, {Orange, Grapes, Cherries}, 3, 1},
        {"which two cannot give", {Plum, Plum, Plum}, {Orange, Grapes, Cherries}, 2, 0},
        {"reel 3's top row completes it", {Plum, Orange, Watermelon}, {Watermelon, Watermelon, Grapes}, 1, 3},
        {"two rows in sight, two nudges", {Plum, Grapes, Grapes}, {Grapes, Orange, Cherries}, 2, 2},
        {"two rows in sight, one nudge is not enough", {Plum, Grapes, Grapes}, {Grapes, Orange, Cherries}, 1, 0},
        {"the dearer of two lines", {Orange, BlueBar, Orange}, {BlueBar, Orange, BlueBar}, 2, 2},
        {"looks under reel 1 when the others show it", {Plum, Grapes, Plum}, {Cherries, RedBar, RedBar}, 2, 1},
        {"no looking when the nudges cannot reach", {Plum, Grapes, Plum}, {Cherries, RedBar, RedBar}, 1, 0},
        {"bells make no line", {Bell, Plum, Grapes}, {Orange, Bell, Bell}, 3, 0},
        {"nothing in sight", {Orange, Plum, Grapes}, {Cherries, Watermelon, GreenBar}, 3, 0},
    };
    SimOptions options;
    CPlayer player(options);
    for (const Case& c : cases) {
        CMachine m = Showing(c.top, c.line, c.nudgesLeft);
        EXPECT_EQ(player.NudgeReel(m), c.reel) << c.what;
    }
    options.nudge = NudgePolicy::None;
    CMachine m = Showing(cases[2].top, cases[2].line, 1);
    EXPECT_EQ(player.NudgeReel(m), 0) << "the none policy ends the nudges at once";
}

TEST(Player, HoldsThePairOrWhatCompletesMoreOften)
{
    struct Case {
        int line[3];
        HoldPolicy policy;
        int mask;
    } cases[] = {
        {{Plum, Plum, Grapes}, HoldPolicy::Pair, 0b011},
        {{Grapes, Plum, Plum}, HoldPolicy::Pair, 0b110},
        {{Cherries, Plum, Cherries}, HoldPolicy::Pair, 0b101},
        {{Plum, Plum, Grapes}, HoldPolicy::None, 0},
        {{Orange, Grapes, Orange}, HoldPolicy::Best, 0b100},  // reel 3 alone: 49 % against 29 %
        {{Grapes, Orange, Orange}, HoldPolicy::Best, 0b100},
        {{Orange, Orange, Grapes}, HoldPolicy::Best, 0b011},  // reel 3 not in the pair
        {{BlueBar, Grapes, BlueBar}, HoldPolicy::Best, 0b101},
    };
    for (const Case& c : cases) {
        SimOptions options;
        options.hold = c.policy;
        CPlayer player(options);
        CMachine m;
        for (int r = 0; r < 3; ++r) m.reels[r][1] = c.line[r];
        EXPECT_EQ(player.HoldMask(m), c.mask) << c.line[0] << c.line[1] << c.line[2];
    }
}

TEST(Player, GamblesOnlyBelowTheChosenRung)
{
    SimOptions options;
    CPlayer collector(options);
    EXPECT_FALSE(collector.Gambles(0.8));
    options.gambleTo = 4.0;
    CPlayer gambler(options);
    EXPECT_TRUE(gambler.Gambles(0.8));
    EXPECT_TRUE(gambler.Gambles(2.4));
    EXPECT_FALSE(gambler.Gambles(4.0));
    EXPECT_FALSE(gambler.Gambles(8.0));
}
