// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kavrim-sim program as a script would run it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sim/Json.h"
#include "tests/sim/SimProgram.h"
#include "tests/support/Patience.h"
#include "tests/support/RecordedSession.h"

TEST_F(ProgramTest, SameSeedAndPolicyGiveTheSameReport)
{
    const char* policies[] = {"", "--gamble-to 4 --hold best --upper-prize exchange --ticks 3"};
    for (const char* policy : policies) {
        std::string arguments = std::string("--plays 50000 --seed 9 ") + policy;
        Result first = Sim(arguments);
        Result second = Sim(arguments);
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_NE(first.out.find("50000 paid plays"), std::string::npos) << first.out;
        EXPECT_NE(first.out.find("totalPlays = bankUnits + potUnits + paidUnits: holds"), std::string::npos);
        EXPECT_EQ(first.out, second.out) << policy;
        Result otherSeed = Sim(std::string("--plays 50000 --seed 10 ") + policy);
        EXPECT_NE(first.out, otherSeed.out) << "the seed must matter";
    }
    Result json = Sim("--plays 20000 --json");
    ASSERT_EQ(json.status, 0);
    const Json report = Json::parse(json.out);
    // The report names the program that played it, as --version does.
    const Result version = Sim("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kavrim-sim " + report["version"].get<std::string>() + "\n");
    EXPECT_EQ(report["plays"], 20000);
    EXPECT_EQ(report["counters"]["relation_holds"], true);
}

TEST_F(ProgramTest, BadArgumentsGiveOneLineAndStatusTwo)
{
    const char* bad[] = {
        "--plays 0",
        "--plays ten",
        "--plays 3000000000",
        "--plays",
        "--seed -1",
        "--hold maybe",
        "--nudge always",
        "--upper sometimes",
        "--upper-prize x",
        "--ticks -5",
        "--gamble-to abc",
        "--bank -10",
        "--frobnicate",
        "stray",
        "--values ''",
        "--machines 0",
        "--machines x",
        "--machines 1e3",
        "--machines",
        "--jobs 0",
        "--jobs -2",
        "--jobs many",
        "--machines 100001",
        "--plays 2147483648",
        "--bank 40000000 --plays 2000000000 --machines 4",
        "--budget 0.1",
        "--budget ten",
        "--session-plays 100",
        "--budget 10 --session-plays 0",
        "--csv ''",
        "--report",
    };
    for (const char* arguments : bad) {
        Result r = Sim(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_TRUE(r.out.empty()) << arguments;
        ASSERT_FALSE(r.err.empty()) << arguments;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << arguments << ": " << r.err;
    }
    EXPECT_EQ(Sim("--help").status, 0);
}

TEST_F(ProgramTest, ValuesFileCarriesTheMachineFromRunToRun)
{
    std::string values = "--values '" + (folder / "KRVMvalues.ram").string() + "' --plays 3000 --json";
    Result first = Sim(values);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(first.err.empty()) << "a missing file starts a new machine: " << first.err;
    Result second = Sim(values + " --seed 2");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(second.err.empty()) << "the saved file verifies: " << second.err;
    EXPECT_EQ(Json::parse(second.out)["counters"]["totalPlays"], 6000) << second.out;
}

// A session the game recorded, replayed by the program: every checkpoint checked, the
// first that disagrees named with its play and line, a file it cannot read refused in one
// line with the line and why.
TEST_F(ProgramTest, AReplayChecksEveryCheckpointAndSaysWhereItParts)
{
    const std::string file = (folder / "session").string();
    CMachine end;
    ASSERT_TRUE(RecordSession(file, RichMachine(), 5, 300, &end));
    const std::string recorded = Text(file);
    int checkpoints = 0;
    for (std::size_t at = recorded.find("\n= "); at != std::string::npos; at = recorded.find("\n= ", at + 1))
        ++checkpoints;
    const std::string replay = "--replay '" + file + "'";

    Result r = Sim(replay);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("  totalPlays " + std::to_string(end.totalPlays) + "  bankUnits " +
                         std::to_string(end.bankUnits) + "  potUnits " + std::to_string(end.potUnits) + "  paidUnits " +
                         std::to_string(end.paidUnits) + "  bonus " + std::to_string(end.bonus) + "  megapot " +
                         std::to_string(end.megapot) + "  "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n" + std::to_string(end.totalPlays - RichMachine().totalPlays) +
                         " paid plays replayed; all " + std::to_string(checkpoints) + " checkpoints match\n"),
              std::string::npos)
        << r.out;

    Result traced = Sim(replay + " --trace");
    EXPECT_EQ(traced.status, 0);
    const std::regex traceLine("\n +\\d+ +\\d+  [a-z]+( \\d)? +-?\\d+ +-?\\d+ +-?\\d+ +-?\\d+ +-?\\d+ +-?\\d+(?=\n)");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(traced.out.begin(), traced.out.end(), traceLine), std::sregex_iterator()),
        checkpoints);

    // The last checkpoint's megapot written with a 1 before it.
    const std::size_t last = recorded.rfind("\n= ");
    std::string changed = recorded;
    changed.insert(changed.rfind(' ', changed.find('\n', last + 1)) + 1, "1");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
    r = Sim(replay);
    EXPECT_EQ(r.status, 1);
    const int line = static_cast<int>(std::count(recorded.begin(), recorded.begin() + last + 1, '\n')) + 1;
    EXPECT_NE(r.err.find(": play " + std::to_string(end.totalPlays - RichMachine().totalPlays) + ", line " +
                         std::to_string(line) + ": megapot "),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;

    const struct {
        std::string text;
        std::string error;
    } unreadable[] = {
        {recorded.substr(0, last + 5), "line " + std::to_string(line) + ": cut short: the line has no end"},
        {"kavrim-session 2\n", "line 1: a session of format version 2; this program reads version 1"},
    };
    for (const auto& u : unreadable) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << u.text;
        r = Sim(replay);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(r.err, "kavrim-sim: " + file + ": " + u.error + "\n");
    }
    r = Sim("--replay '" + (folder / "none").string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "kavrim-sim: " + (folder / "none").string() + ": No such file or directory\n");

    for (const std::string& arguments :
         std::vector<std::string>{"--replay", "--replay ''", "--trace", replay + " --plays 5", "--seed 3 " + replay}) {
        r = Sim(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << arguments << ": " << r.err;
    }
}

// A study's plays recorded with --record replay through the program to the same counters,
// every checkpoint matching, whatever the player; the report is the one the study gives
// unrecorded.
TEST_F(ProgramTest, ARecordedStudyReplaysMatchingEveryCheckpoint)
{
    const std::string file = Path("study.session");
    for (const char* player : {"", "--gamble-to 4 --hold best --upper-prize exchange --ticks 3"}) {
        SCOPED_TRACE(player);
        const std::string study = std::string("--plays 30000 --seed 4 --json ") + player;
        const Result recorded = Sim(study + " --record '" + file + "'");
        ASSERT_EQ(recorded.status, 0) << recorded.err;
        EXPECT_EQ(recorded.out, Sim(study).out);
        const std::string session = Text(file);
        long long checkpoints = 0;
        for (std::size_t at = session.find("\n= "); at != std::string::npos; at = session.find("\n= ", at + 1))
            ++checkpoints;
        EXPECT_GT(checkpoints, 30000);

        const Result replayed = Sim("--replay '" + file + "'");
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        EXPECT_NE(replayed.out.find("\n30000 paid plays replayed; all " + std::to_string(checkpoints) +
                                    " checkpoints match\n"),
                  std::string::npos)
            << replayed.out;
        const Json counters = Json::parse(recorded.out)["counters"];
        std::string line;
        for (const char* name : {"totalPlays", "bankUnits", "potUnits", "paidUnits", "bonus", "megapot"})
            line += std::string("  ") + name + " " + counters[name].dump();
        EXPECT_NE(replayed.out.find(line + "  "), std::string::npos) << replayed.out;
    }
    // A session is one machine's, and a file that cannot be made ends the study before it plays.
    const Result hall = Sim("--plays 1000 --machines 2 --record '" + file + "'");
    EXPECT_EQ(hall.status, 2);
    EXPECT_EQ(hall.err, "kavrim-sim: --record keeps the plays of one machine in one run: not with --machines\n");
    const Result nowhere = Sim("--plays 1000 --record '" + Path("none/study.session") + "'");
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_TRUE(nowhere.out.empty()) << nowhere.out;
    EXPECT_EQ(nowhere.err.rfind("kavrim-sim: " + Path("none/study.session") + ": ", 0), 0u) << nowhere.err;
}

// The play that won a study's largest pot, reached unseen as `kavrim --replay FILE
// --from-play N` reaches it, finds the machine, its random source and its reel speed where
// replaying every input of the recorded study leaves them.
TEST_F(ProgramTest, AStudysLargestPotIsReachedUnseenWhereEveryInputReachesIt)
{
    const std::string file = Path("pot.session");
    const Result study = Sim("--plays 20000 --seed 25 --json --record '" + file + "'");
    ASSERT_EQ(study.status, 0) << study.err;
    const long long pot = Json::parse(study.out)["largest_pot_play"].get<long long>();
    ASSERT_GT(pot, 1) << "the study won a pot";
    std::vector<int> there;
    unsigned int rollThere = 0;
    int speedThere = -1;
    {
        ReplayedSession every(file, [&](const CSessionReplay& replay, const CMachine& m) {
            return replay.Plays() >= pot - 1 && m.baseState == BaseIdle && m.upperState == UpperIdle;
        });
        there = PersistedValues(every.machine);
        rollThere = RollState();
        speedThere = every.reelSpeed;
    }
    ReplayedSession unseen(file, ReplayedSession::AtOnce);
    ASSERT_EQ(unseen.replay.Now(), CSessionReplay::State::Replaying) << unseen.replay.Why();
    unseen.replay.PassUnseen(pot - 1, true);
    EXPECT_EQ(unseen.replay.Plays(), pot - 1);
    EXPECT_EQ(PersistedValues(unseen.machine), there);
    EXPECT_EQ(RollState(), rollThere);
    EXPECT_EQ(unseen.reelSpeed, speedThere);
}

// A session written by hand, its check value worked out as the README tells, read from
// standard input.
TEST_F(ProgramTest, ASessionWrittenByHandReplaysFromStandardInput)
{
    const int counters[6] = {3125, 0, 625, 2500, 20, 12};  // totalPlays = paid + pot + bank
    unsigned sum = 0;
    for (int counter : counters) sum += static_cast<unsigned>(counter);
    const int check = static_cast<int>(sum * 7919u + 104729u);
    auto session = [&](int checkValue) {
        std::string text = "kavrim-session 1\nprogram 1.2.0\nseed 42\nspeed 0\nvalues";
        for (int counter : counters) text += " " + std::to_string(counter);
        text += " 1 4 0 2 5 6 3 7 8 1 4 0 2 5 2 3 0 1 " + std::to_string(checkValue) +
                "\n1 play\n= 3126 0 625 2501 20 12\n";
        Write(Path("by-hand.session"), text);
        return Sim("--replay - < '" + Path("by-hand.session") + "'");
    };
    const Result r = session(check);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("kavrim-sim: replay of standard input, recorded by kavrim 1.2.0, seed 42\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("  totalPlays 3126  "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n1 paid plays replayed; all 1 checkpoints match\n"), std::string::npos) << r.out;

    const Result off = session(check + 1);
    EXPECT_EQ(off.status, 2);
    EXPECT_EQ(off.err, "kavrim-sim: standard input: line 5: the values do not add up to their check value\n");
}

TEST_F(ProgramTest, TheHallsReportDoesNotDependOnTheJobs)
{
    const char* halls[] = {"--plays 30000 --machines 5 --seed 3",
                           "--plays 25000 --machines 3 --gamble-to 4 --hold best --upper-prize exchange --json"};
    for (const char* hall : halls) {
        Result one = Sim(std::string(hall) + " --jobs 1");
        Result three = Sim(std::string(hall) + " --jobs 3");
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_FALSE(one.out.empty());
        EXPECT_EQ(one.out, three.out) << hall;
    }
}

TEST_F(ProgramTest, AMachineOfAHallReplaysAloneWithItsFigures)
{
    Result hall = Sim("--plays 25000 --machines 4 --seed 11 --json");
    ASSERT_EQ(hall.status, 0) << hall.err;
    const Json report = Json::parse(hall.out);
    EXPECT_EQ(report["plays"], 100000);
    std::vector<unsigned> seeds;
    for (const Json& entry : report["machine_list"]) {
        const int machine = entry["machine"].get<int>();
        const unsigned seed = entry["seed"].get<unsigned>();
        seeds.push_back(seed);
        if (machine == 0) {
            EXPECT_EQ(seed, 11u) << "the first machine plays the hall's own seed";
        }
        if (machine != 1 && machine != 3) continue;
        Result alone = Sim("--plays 25000 --json --seed " + std::to_string(seed));
        ASSERT_EQ(alone.status, 0) << alone.err;
        const Json machineReport = Json::parse(alone.out);
        for (const char* figure : {"paid_eur", "return_percent"})
            EXPECT_EQ(entry[figure], machineReport[figure]) << figure << " of machine " << machine;
        for (const char* figure : {"count", "passing", "worst_percent"})
            EXPECT_EQ(entry["cycles_20000"][figure], machineReport["cycles_20000"][figure]) << figure;
    }
    ASSERT_EQ(seeds.size(), 4u);
    for (std::size_t i = 1; i < seeds.size(); ++i) EXPECT_NE(seeds[i], seeds[i - 1]);
    // The text lists the same seeds.
    Result text = Sim("--plays 25000 --machines 4 --seed 11");
    for (const auto seed : seeds) EXPECT_NE(text.out.find(" " + std::to_string(seed) + " "), std::string::npos) << seed;
}

TEST_F(ProgramTest, AHallStartsFromTheValuesFileAndSavesNothing)
{
    const std::string file = (folder / "KRVMvalues.ram").string();
    ASSERT_EQ(Sim("--plays 3000 --values '" + file + "'").status, 0);
    const std::string saved = Text(file);
    Result hall = Sim("--plays 2000 --machines 3 --json --values '" + file + "'");
    ASSERT_EQ(hall.status, 0) << hall.err;
    EXPECT_EQ(Text(file), saved) << "no machine of a hall saves";
    const Json report = Json::parse(hall.out);
    EXPECT_EQ(report["values_saved"], false);
    EXPECT_EQ(report["counters"]["totalPlays"], 15000) << "each machine went on from 3000 plays";
    Result text = Sim("--plays 2000 --machines 3 --values '" + file + "'");
    EXPECT_NE(text.out.find("none is saved"), std::string::npos) << text.out;
}

// Ctrl-C: every machine ends between two plays, and the report of what was played comes out
// whole and marked as partial.
TEST_F(ProgramTest, AnInterruptedHallReportsItsWholePlays)
{
    const std::string out = (folder / "out").string(), err = (folder / "err").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const char* argv[] = {KAVRIM_SIM_PATH, "--plays", "1000000000", "--machines", "3",
                          "--jobs",        "2",       "--json",     "--progress", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, KAVRIM_SIM_PATH, &files, nullptr, const_cast<char* const*>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    // The progress bar shows once the hall plays, and Ctrl-C is then taken.
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (Text(err).find('%') == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(Text(err).find('%'), std::string::npos) << "the hall never showed its progress";
    kill(pid, SIGINT);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 130);

    const std::string text = Text(out);
    ASSERT_GT(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "}\n");
    const Json report = Json::parse(text);
    EXPECT_EQ(report["partial"], true);
    EXPECT_EQ(report["plays_wanted"], 3000000000LL);
    const long long plays = report["plays"].get<long long>();
    EXPECT_GT(plays, 0);
    EXPECT_LT(plays, 3000000000LL);
    // Whole plays: the machines counted each play they staked, and every counter adds up.
    EXPECT_EQ(report["counters"]["totalPlays"], plays);
    EXPECT_EQ(report["counters"]["relation_holds"], true);
    long long listed = 0;
    for (const Json& entry : report["machine_list"]) listed += entry["plays"].get<long long>();
    EXPECT_EQ(listed, plays);
}
