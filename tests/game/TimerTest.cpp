// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "tests/support/RecordingPresentation.h"

namespace {

// Sends timer ticks and a full redraw to a game with no window, then reads back what it did from
// the presentation's log and frame counter. Each test gets its own fixture, so the machine starts
// in TimerStartupSpin unless a test sets another mode. The game is declared last because it is
// built from the machine, the reel speed and the presentation above it, and speed 0 fixes the
// frame counts expected below.
struct TimerTest : ::testing::Test {
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 0;
    CKavrimGame game{machine, reelSpeed, presentation, presentation.Displays()};
};

TEST_F(TimerTest, TheFirstTickRunsTheStartupSpin)
{
    ASSERT_EQ(machine.timerMode, TimerStartupSpin);
    game.OnTimer();
    EXPECT_EQ(presentation.log.lines.front(), "StopTimer");
    // At speed 0 a pass is 540 frames and the upper board's roll makes six of them; the start-up
    // spin takes twice that, 6480 frames.
    EXPECT_EQ(presentation.frames, 2 * 6 * 540);
    EXPECT_EQ(presentation.log.lines.back(), "EnableGameButtons 1");
}

TEST_F(TimerTest, OnlyModeZeroSpinsTheReelsOrEnablesTheButtons)
{
    for (int mode : std::initializer_list<int>{TimerLightLine, TimerMegapot, TimerHunt, TimerMultiply, TimerPayPanel, 6,
                                               -1, 1100}) {
        SCOPED_TRACE("timerMode " + std::to_string(mode));
        // One machine and one log serve every mode, so both traces are reset before each tick.
        presentation.log.Clear();
        presentation.frames = 0;
        machine.timerMode = mode;
        game.OnTimer();
        EXPECT_EQ(presentation.frames, 0);
        EXPECT_FALSE(presentation.log.Has("EnableGameButtons 1"));
        EXPECT_FALSE(presentation.log.Has("StopTimer"));
    }
}

TEST_F(TimerTest, AnUnknownModeDoesNothing)
{
    const CMachine before = machine;
    for (int mode : {6, 7, -1}) {
        machine.timerMode = mode;
        game.OnTimer();
    }
    EXPECT_TRUE(presentation.log.lines.empty());
    EXPECT_EQ(machine.ladderPhase, before.ladderPhase);
}

TEST_F(TimerTest, TheWholeMachineRedrawStartsWithTheReels)
{
    game.DrawWholeMachine();
    const auto drawn = presentation.log.StartingWith("DrawPicture");
    // Stops the test here if the log is too short, since elements 0 and 8 are read next.
    ASSERT_GE(drawn.size(), 9u);
    EXPECT_EQ(drawn[0], "DrawPicture 132 225 300");
    EXPECT_EQ(drawn[8], "DrawPicture 140 405 420");
    EXPECT_EQ(presentation.frames, 0);
}

}  // namespace
