// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "tests/support/RecordingPresentation.h"

namespace {

// Writes the spin down as phases: "reels 123 x1620" for 1620 frames in which reels 1, 2
// and 3 were drawn, and "stop 2" when reel 2 was drawn with its symbols.
class SpinRecorder : public RecordingPresentation {
public:
    std::vector<std::string> phases;
    std::vector<int> offsets;  // offsets drawn for reel 3, frame by frame

    void DrawStripWindow(int resource, int offset, int x, int y) override
    {
        RecordingPresentation::DrawStripWindow(resource, offset, x, y);
        // Reels stand 90 pixels apart from x 225, so 225, 315 and 405 give 1, 2 and 3. The digits
        // gather in drawing order until FrameDone closes the frame.
        frameReels += std::to_string((x - 225) / 90 + 1);
        if (x == 405) offsets.push_back(offset);
    }
    void FrameDone(int microseconds) override
    {
        RecordingPresentation::FrameDone(microseconds);
        const std::string phase = "reels " + frameReels;
        // The " x" marks the end of the reel digits: without it a frame of reel 2 alone would be
        // counted into "reels 23 x5". Only the last phase is compared, so a stop in between starts
        // a new run at 1.
        if (!phases.empty() && phases.back().rfind(phase + " x", 0) == 0) {
            ++count;
            phases.back() = phase + " x" + std::to_string(count);
        } else {
            count = 1;
            phases.push_back(phase + " x1");
        }
        // Otherwise the next frame would add to these digits and read "123123".
        frameReels.clear();
    }
    void DrawPicture(int resource, int x, int y) override
    {
        RecordingPresentation::DrawPicture(resource, x, y);
        const std::string stop = "stop " + std::to_string((x - 225) / 90 + 1);
        // A stopping reel draws one picture a row; comparing with the last phase folds them into a
        // single entry.
        if (phases.empty() || phases.back() != stop) phases.push_back(stop);
    }

private:
    std::string frameReels;
    int count = 0;
};

struct ReelsTest : ::testing::Test {
    SpinRecorder presentation;
    CMachine machine;
    int reelSpeed = 0;
    // Declared last because members are initialised in declaration order and the game is built
    // from the ones above. It works on these very objects: the tests change machine and reelSpeed
    // directly, and CalibrateSpeed leaves its result in reelSpeed.
    CKavrimGame game{machine, reelSpeed, presentation, presentation.Displays()};
};

TEST_F(ReelsTest, StartValuesAreDrawnTopRowFirst)
{
    // The pictures come reel by reel, not row by row: x stays at 225 while y goes through 300, 360
    // and 420, then moves to 315 and 405.
    game.DrawAllReels();
    // Top row Grapes, RedBar, BlueBar; pay line Plum, Watermelon, GreenBar; bottom row
    // Orange, Cherries, Bell.
    const std::vector<std::string> expected = {
        "DrawPicture 132 225 300", "DrawPicture 131 225 360", "DrawPicture 130 225 420",
        "DrawPicture 143 315 300", "DrawPicture 136 315 360", "DrawPicture 134 315 420",
        "DrawPicture 139 405 300", "DrawPicture 137 405 360", "DrawPicture 140 405 420",
    };
    EXPECT_EQ(presentation.log.lines, expected);
}

TEST_F(ReelsTest, ACellWithAnUnknownSymbolKeepsWhatItShowed)
{
    // The array counts reels from 0 and DrawReel from 1, so both values land on the reel drawn
    // below. One lies above the known symbols and one below them, which leaves only the pay line
    // picture.
    machine.reels[1][2] = 9;
    machine.reels[1][0] = -1;
    game.DrawReel(2);
    const std::vector<std::string> expected = {"DrawPicture 136 315 360"};
    EXPECT_EQ(presentation.log.lines, expected);
}

TEST_F(ReelsTest, StripFramesComeFromTheReelsOwnStrip)
{
    game.DrawStripFrame(1, 540);
    EXPECT_EQ(presentation.lastStrip, "DrawStripWindow 167 540 225 300");
    game.DrawStripFrame(2, 17);
    EXPECT_EQ(presentation.lastStrip, "DrawStripWindow 211 17 315 300");
    game.DrawStripFrame(3, 1);
    EXPECT_EQ(presentation.lastStrip, "DrawStripWindow 210 1 405 300");
}

// Frames of one pass and the offset of its last frame, by reel speed.
struct PassCase {
    int speed;
    // A pass covers 540 offsets in steps of 1 up to speed 2, of 2 at speed 3 and of 3 at speed 4.
    // So speed 4 takes 540 / 3 = 180 frames and ends at 540 - 179 * 3 = 3.
    int framesPerPass;
    int lastOffset;
    // Speeds 0 to 2 share the same frames and differ only in this time.
    int frameMicroseconds;
};

const PassCase passCases[] = {
    {0, 540, 1, 772}, {1, 540, 1, 617}, {2, 540, 1, 463}, {3, 270, 2, 556}, {4, 180, 3, 370},
};

TEST_F(ReelsTest, SpinAllTurnsReelsThreeFiveAndSixPassesAndStopsThemLeftToRight)
{
    for (const PassCase& c : passCases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        // One recorder serves every case, so whatever the checks below read has to be reset here.
        presentation.phases.clear();
        presentation.offsets.clear();
        presentation.frames = 0;
        presentation.frameMicroseconds = 0;
        reelSpeed = c.speed;
        const int n = c.framesPerPass;

        game.SpinAll();

        // At speed 4, n is 180: 540 frames of all three reels, 360 of reels 2 and 3, then 180 of
        // reel 3 alone.
        const std::vector<std::string> expected = {
            "reels 123 x" + std::to_string(3 * n), "stop 1", "reels 23 x" + std::to_string(2 * n), "stop 2",
            "reels 3 x" + std::to_string(n),       "stop 3",
        };
        EXPECT_EQ(presentation.phases, expected);
        EXPECT_EQ(presentation.frames, 6 * n);
        // The recorder sums the times of all frames: at speed 4, 1080 frames of 370 make 399600
        // microseconds.
        EXPECT_EQ(presentation.frameMicroseconds, 6LL * n * c.frameMicroseconds);
        // Every pass starts at 540 and steps down to its last frame.
        ASSERT_EQ(presentation.offsets.size(), static_cast<size_t>(6 * n));
        for (int pass = 0; pass < 6; ++pass) {
            EXPECT_EQ(presentation.offsets[pass * n], 540);
            EXPECT_EQ(presentation.offsets[pass * n + n - 1], c.lastOffset);
            // The second frame shows the step itself: 539 up to speed 2, 538 at speed 3, 537 at
            // speed 4.
            EXPECT_EQ(presentation.offsets[pass * n + 1], 540 - (c.speed < 3 ? 1 : c.speed - 1));
        }
    }
}

TEST_F(ReelsTest, SpinAllEndsShowingTheMachinesSymbols)
{
    machine.reels[0][1] = BlueBar;
    machine.reels[1][1] = BlueBar;
    machine.reels[2][1] = BlueBar;
    reelSpeed = 4;
    game.SpinAll();
    const auto drawn = presentation.log.StartingWith("DrawPicture");
    // Three pictures a reel, top row first, put the pay line at 1, 4 and 7. The assertion also
    // guards those indexes.
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_EQ(drawn[1], "DrawPicture 139 225 360");
    EXPECT_EQ(drawn[4], "DrawPicture 139 315 360");
    EXPECT_EQ(drawn[7], "DrawPicture 139 405 360");
}

// The spins after holds: which reels turn, how long, and in which order they stop.
struct HeldSpinCase {
    // An initializer_list does not own its numbers; they live only as long as the cases array
    // whose braces hold them.
    std::initializer_list<int> reels;
    std::vector<std::string> phases;
};

TEST_F(ReelsTest, SpinReelsTurnsTheFreeReelsFourPassesThenTheLastOneTwoMore)
{
    reelSpeed = 4;
    const HeldSpinCase cases[] = {
        {{1, 2}, {"reels 12 x720", "stop 1", "reels 2 x360", "stop 2"}},
        {{1, 3}, {"reels 13 x720", "stop 1", "reels 3 x360", "stop 3"}},
        {{2, 3}, {"reels 23 x720", "stop 2", "reels 3 x360", "stop 3"}},
        {{1}, {"reels 1 x720", "stop 1"}},
        {{2}, {"reels 2 x720", "stop 2"}},
        {{3}, {"reels 3 x720", "stop 3"}},
        {{}, {}},
    };
    // At speed 4 a pass is 180 frames, so four passes give 720 and two more give 360. A reel
    // turning alone stops after its four, and an empty list draws nothing at all.
    for (const HeldSpinCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.reels)));
        presentation.phases.clear();
        game.SpinReels(c.reels);
        EXPECT_EQ(presentation.phases, c.phases);
    }
}

TEST_F(ReelsTest, WithoutAnimationASpinOnlyStopsTheReels)
{
    presentation.animates = false;
    game.SpinAll();
    game.SpinReels({1, 3});
    EXPECT_EQ(presentation.frames, 0);
    EXPECT_EQ(presentation.stripWindows, 0);
    // The two spins stay apart in this list because the first ends with reel 3 and the second
    // starts with reel 1; the same reel twice running would be folded into one entry.
    const std::vector<std::string> expected = {"stop 1", "stop 2", "stop 3", "stop 1", "stop 3"};
    EXPECT_EQ(presentation.phases, expected);
}

// Seconds a full spin took, as the clock says, and the speed it leads to.
TEST_F(ReelsTest, CalibrationGivesSlowMachinesLargerSteps)
{
    // The pairs sit on both sides of each threshold: up to 3 seconds keeps speed 0, every 2
    // seconds from 4 on add one, and from 10 on it stays at 4.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1},  {6, 2},
                                         {7, 2}, {8, 3}, {9, 3}, {10, 4}, {30, 4}};
    for (const auto& [span, speed] : cases) {
        SCOPED_TRACE("span " + std::to_string(span));
        presentation.log.Clear();
        presentation.frames = 0;
        presentation.secondsPerCall = span;
        // Calibration spins at the current speed, so the result of the case before would change
        // the frame count checked below.
        reelSpeed = 0;
        game.CalibrateSpeed();
        EXPECT_EQ(reelSpeed, speed);
        EXPECT_EQ(presentation.frames, 6 * 540);  // measured at the speed it had
        ASSERT_FALSE(presentation.log.lines.empty());
        EXPECT_EQ(presentation.log.lines.front(), "StopTimer");
    }
}

// The player's speed outlives a measure that would choose another: both spins turn at it.
TEST_F(ReelsTest, AChosenSpeedIsKeptThroughTheStartupSpin)
{
    // Ten seconds would lead to speed 4 if the player had chosen nothing.
    presentation.secondsPerCall = 10;
    game.ChooseSpeed(3);
    game.StartupSpin();
    EXPECT_EQ(reelSpeed, 3);
    // The measuring spin still takes place. Had the second spin turned at speed 4, the sum would
    // be 1620 + 1080 = 2700 instead of 3240.
    EXPECT_EQ(presentation.frames, 2 * 6 * 270);
}

TEST_F(ReelsTest, StartupSpinCalibratesSpinsAgainAndEnablesTheButtons)
{
    presentation.secondsPerCall = 10;
    game.StartupSpin();
    EXPECT_EQ(reelSpeed, 4);
    // One spin at speed 0 to measure, one at the speed chosen.
    EXPECT_EQ(presentation.frames, 6 * 540 + 6 * 180);
    EXPECT_EQ(presentation.log.lines.front(), "StopTimer");
    EXPECT_EQ(presentation.log.lines.back(), "EnableGameButtons 1");
    // Once, and as the last line: the buttons stay untouched until both spins are over.
    EXPECT_EQ(presentation.log.Count("EnableGameButtons 1"), 1);
    // Nine pictures for each of the two spins.
    EXPECT_EQ(presentation.log.StartingWith("DrawPicture").size(), 18u);
}

}  // namespace
