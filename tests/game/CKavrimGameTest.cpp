// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/support/RecordingPresentation.h"

TEST(CKavrimGame, IsConstructedOverAMachine)
{
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 0;
    CKavrimGame game(machine, reelSpeed, presentation, presentation.Displays());
    EXPECT_TRUE(presentation.log.lines.empty());
}

namespace {

// What a press may change of the machine, message aside, and where the random sequence
// stands after it.
std::vector<double> Snapshot(const CMachine& m)
{
    std::vector<double> v = {
        double(m.bankUnits),
        double(m.potUnits),
        double(m.totalPlays),
        double(m.paidUnits),
        m.moneyPaid,
        m.moneyPlayed,
        m.prize,
        double(m.baseState),
        double(m.bonus),
        double(m.nudgesLeft),
        double(m.upperState),
        double(m.upperSteps),
        double(m.megapot),
        double(m.ladderPhase),
        double(m.timerMode),
        double(m.winThreshold),
        double(RollState()),
    };
    for (const auto& reel : m.reels) v.insert(v.end(), reel, reel + 6);
    v.insert(v.end(), m.upperBoard, m.upperBoard + 9);
    v.insert(v.end(), m.megapotLamps, m.megapotLamps + 5);
    return v;
}

// A fixed round of presses over a rich bank, so base prizes, holds, nudges, gambles, upper
// plays, the megapot and the features all come up; a snapshot after every press.
std::vector<std::vector<double>> PlayRounds(RecordingPresentation& presentation)
{
    CMachine machine;
    machine.bankUnits = machine.totalPlays = 100000;
    int reelSpeed = 4;
    presentation.animates = false;
    CKavrimGame game(machine, reelSpeed, presentation, presentation.Displays());
    SeedRoll(77);
    std::vector<std::vector<double>> snapshots;
    for (int round = 0; round < 3000; ++round) {
        if (round % 7 == 0) machine.bonus += 1;
        game.OnPlay();
        snapshots.push_back(Snapshot(machine));
        game.OnReelButton(1 + round % 3);
        game.OnPlay();
        snapshots.push_back(Snapshot(machine));
        game.OnUpperButton();
        for (int tick = 0; tick < 4; ++tick) game.OnTimer();
        game.OnUpperButton();
        snapshots.push_back(Snapshot(machine));
        game.OnCollect();
        snapshots.push_back(Snapshot(machine));
    }
    return snapshots;
}

}  // namespace

// The simulator's presentation shows nothing, so the game skips the pictures and the
// message texts; the machine must play exactly as it does in the window.
TEST(CKavrimGame, APresentationThatShowsNothingPlaysTheSameMachine)
{
    RecordingPresentation shown;
    RecordingPresentation unseen;
    unseen.shows = false;
    const auto expected = PlayRounds(shown);
    const auto played = PlayRounds(unseen);
    ASSERT_EQ(expected.size(), played.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(expected[i], played[i]) << "after press group " << i;
    EXPECT_GT(shown.log.Count("PlaySound premio.wav Async"), 100) << "prizes must come up";
    EXPECT_TRUE(shown.log.Has("PlaySound Megapot.wav Loop")) << "the megapot must come up";
    EXPECT_TRUE(unseen.log.StartingWith("DrawPicture").empty());
    EXPECT_FALSE(shown.log.StartingWith("DrawPicture").empty());
    for (const auto& text : unseen.log.StartingWith("message.text")) EXPECT_EQ(text, "message.text \"\"");
}
