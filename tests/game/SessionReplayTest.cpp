// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A session recorded at the game's inputs and played back through the same handlers: the
// same machine at every checkpoint and at the end, and a replay that stops at the first
// place where a file and the game part ways.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/RecordedSession.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class SessionReplayTest : public TemporaryFolderTest {
protected:
    std::string path;

    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        path = Path("session");
    }
    std::string Text() const { return TemporaryFolderTest::Text(path); }
    void Write(const std::string& text) const { TemporaryFolderTest::Write(path, text); }
};

int Count(const std::string& text, const std::string& pattern)
{
    const std::regex expression(pattern);
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator()));
}

TEST_F(SessionReplayTest, AThousandPlaysReplayToTheSameMachineInASmallFile)
{
    CMachine recorded;
    ASSERT_TRUE(RecordSession(path, RichMachine(), 7, 1000, &recorded));
    const unsigned int rollAfterRecording = RollState();
    const std::string text = Text();
    // Every kind of input is in it, features ran (ticks before an upper press), and the
    // reel speed changed.
    for (const char* input : {"\n0 play\n", " collect\n", " reel 1\n", " reel 2\n", " reel 3\n", " upper\n"})
        EXPECT_NE(text.find(input), std::string::npos) << input;
    EXPECT_GT(Count(text, "\n[1-9][0-9]* upper\n"), 10);
    EXPECT_GT(Count(text, " speed [0-4]\n"), 3);
    EXPECT_LT(text.size(), 100000u) << "a thousand plays in well under 100 kB";

    ReplayedSession replayed(path);
    EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Ended) << replayed.replay.Why();
    EXPECT_EQ(replayed.replay.Plays(), recorded.totalPlays - RichMachine().totalPlays);
    EXPECT_EQ(replayed.replay.Checkpoints(), Count(text, "\n= "));
    EXPECT_EQ(PersistedValues(replayed.machine), PersistedValues(recorded));
    EXPECT_EQ(RollState(), rollAfterRecording);
}

TEST_F(SessionReplayTest, AReplayStopsAtTheFirstPlaceTheFileAndTheGamePartWays)
{
    ASSERT_TRUE(RecordSession(path, RichMachine(), 7, 200));
    const std::string original = Text();
    // The tenth checkpoint, its line and its paid play.
    std::size_t at = 0;
    for (int i = 0; i < 10; ++i) at = original.find("\n= ", at + 1);
    const int line = static_cast<int>(std::count(original.begin(), original.begin() + at + 1, '\n')) + 1;
    const std::size_t end = original.find('\n', at + 1);
    int total = 0, paid = 0, pot = 0, bank = 0, bonus = 0, megapot = 0;
    ASSERT_EQ(std::sscanf(original.c_str() + at + 3, "%d %d %d %d %d %d", &total, &paid, &pot, &bank, &bonus, &megapot),
              6);
    const std::string play = std::to_string(total - RichMachine().totalPlays);

    // A checkpoint changed by hand: its bank is one unit off.
    std::string changed = original;
    changed.replace(at + 1, end - at - 1,
                    "= " + std::to_string(total) + " " + std::to_string(paid) + " " + std::to_string(pot) + " " +
                        std::to_string(bank + 1) + " " + std::to_string(bonus) + " " + std::to_string(megapot));
    Write(changed);
    {
        ReplayedSession replayed(path);
        EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Diverged);
        EXPECT_EQ(replayed.replay.Why(), "play " + play + ", line " + std::to_string(line) + ": bankUnits " +
                                             std::to_string(bank) + " where the recording has " +
                                             std::to_string(bank + 1));
        EXPECT_EQ(replayed.machine.totalPlays, total) << "not replayed past it";
    }

    // The same checkpoint left out: the counters changed where the recording says not.
    changed = original;
    changed.erase(at + 1, end - at);
    Write(changed);
    {
        ReplayedSession replayed(path);
        EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Diverged);
        EXPECT_NE(replayed.replay.Why().find(", line " + std::to_string(line - 1) +
                                             ": the counters changed where the recording's did not: "),
                  std::string::npos)
            << replayed.replay.Why();
    }

    // Ticks where the game timer stands still: five more before the first input, after the
    // start-up spin has stopped it.
    changed = original;
    const std::size_t firstInput = changed.find('\n', changed.find("\n# ") + 1) + 1;
    ASSERT_EQ(changed.substr(firstInput, 2), "1 ");
    changed.replace(firstInput, 1, "6");
    Write(changed);
    {
        ReplayedSession replayed(path);
        EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Diverged);
        EXPECT_NE(replayed.replay.Why().find(
                      ": the recording's game timer ticks 5 more times where the replay's stands still"),
                  std::string::npos)
            << replayed.replay.Why();
    }

    // Another seed: the same presses no longer reach the same counters.
    changed = original;
    changed.replace(changed.find("\nseed 7\n"), 8, "\nseed 8\n");
    Write(changed);
    {
        ReplayedSession replayed(path);
        EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Diverged) << replayed.replay.Why();
    }
}

// A crash keeps the session up to its last play: the lines after the last checkpoint are
// lost, what is left replays.
TEST_F(SessionReplayTest, ASessionCutAfterAnyCheckpointReplays)
{
    ASSERT_TRUE(RecordSession(path, RichMachine(), 11, 60));
    const std::string original = Text();
    for (std::size_t at = original.find("\n= "); at != std::string::npos; at = original.find("\n= ", at + 1)) {
        Write(original.substr(0, original.find('\n', at + 1) + 1));
        ReplayedSession replayed(path);
        ASSERT_EQ(replayed.replay.Now(), CSessionReplay::State::Ended) << replayed.replay.Why();
    }
}

}  // namespace

namespace {

// Where a replay stands: the machine as the values file and the screen have it, the random
// source and the reel speed.
struct Standing {
    std::vector<int> values;
    int baseState, upperState, timerMode, reelSpeed;
    double moneyPaid, moneyPlayed, prize;
    unsigned int roll;
    long long plays;

    static Standing Of(const CMachine& m, int reelSpeed, long long plays)
    {
        return {PersistedValues(m), m.baseState,   m.upperState, m.timerMode, reelSpeed,
                m.moneyPaid,        m.moneyPlayed, m.prize,      RollState(), plays};
    }
    bool operator==(const Standing&) const = default;
};

Standing Now(const ReplayedSession& session)
{
    return Standing::Of(session.machine, session.reelSpeed, session.replay.Plays());
}

}  // namespace

// The plays passed unseen, before a window shows the rest, leave the machine, the random
// source and the reel speed where replaying every input through the game leaves them: idle
// before the stake of the first play shown. From there both go on to the same end.
TEST_F(SessionReplayTest, PlaysPassedUnseenLandWhereEveryInputReplayedLands)
{
    CMachine recorded;
    ASSERT_TRUE(RecordSession(path, RichMachine(), 11, 400, &recorded));
    for (long long first : {2LL, 3LL, 57LL, 211LL, 400LL}) {
        SCOPED_TRACE(first);
        // One replay at a time: they share the one random source.
        Standing there, end;
        bool timerThere = false;
        long long checkpointsThere = 0;
        {
            ReplayedSession everyInput(path, [first](const CSessionReplay& replay, const CMachine& m) {
                return replay.Plays() >= first - 1 && m.baseState == BaseIdle && m.upperState == UpperIdle;
            });
            there = Now(everyInput);
            timerThere = everyInput.silent.timerRunning;
            checkpointsThere = everyInput.replay.Checkpoints();
            everyInput.ReplayUntil(nullptr);
            end = Now(everyInput);
        }

        ReplayedSession unseen(path, ReplayedSession::AtOnce);
        const bool timerRuns = unseen.replay.PassUnseen(first - 1, true);
        EXPECT_EQ(Now(unseen), there);
        EXPECT_EQ(timerRuns, timerThere);
        EXPECT_EQ(unseen.replay.Checkpoints(), checkpointsThere);

        // The next input is the first paid play shown.
        unseen.replay.Step(timerRuns);
        EXPECT_EQ(unseen.replay.Plays(), first);
        unseen.ReplayUntil(nullptr);
        EXPECT_EQ(unseen.replay.Now(), CSessionReplay::State::Ended) << unseen.replay.Why();
        EXPECT_EQ(Now(unseen), end);
        EXPECT_EQ(PersistedValues(unseen.machine), PersistedValues(recorded));
    }
}
