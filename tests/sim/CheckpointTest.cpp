// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A run stopped, at any play and any number of times, and taken up again from its
// checkpoint gives the very report of the run played straight through.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sim/CHall.h"
#include "sim/Checkpoint.h"
#include "sim/SimOptions.h"
#include "sim/StartMachine.h"
#include "tests/sim/SimProgram.h"
#include "tests/support/Patience.h"

namespace fs = std::filesystem;

namespace {

class CheckpointTest : public ProgramTest {
protected:
    // The run of `arguments` (words without quotes) and --checkpoint `checkpoint`, taken up from its checkpoint
    // when there is one, stopped after `plays` more paid plays as a stop would stop it, with
    // one thread: so it stops at that very play. Its checkpoint is kept as the program
    // keeps it.
    void StopAfter(const std::string& arguments, const std::string& checkpoint, long long plays)
    {
        std::vector<std::string> words{"kavrim-sim", "--checkpoint", checkpoint};
        std::istringstream split(arguments);
        for (std::string word; split >> word;) words.push_back(word);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        SimOptions options;
        bool help = false, version = false;
        char error[256];
        ASSERT_TRUE(
            ParseSimOptions(static_cast<int>(argv.size()), argv.data(), options, help, version, error, sizeof error))
            << error;
        CMachine start;
        std::string warning, why;
        ASSERT_EQ(StartMachine(options, start, warning, why), StartRead::Ready) << why;

        CHall hall(options, start);
        Checkpoint taken;
        const CheckpointLoad load = LoadCheckpoint(checkpoint.c_str(), taken, why);
        ASSERT_NE(load, CheckpointLoad::Refused) << why;
        if (load == CheckpointLoad::Loaded) {
            ASSERT_EQ(CheckpointDifference(taken, options, start), "");
            hall.TakeUp(taken.standing);
        }
        hall.StopAfter(plays);
        const std::atomic<bool> never{false};
        bool saved = false;
        ASSERT_TRUE(hall.Run(1, &never, nullptr, nullptr, [&](const CHall& standing) {
            saved = SaveCheckpoint(checkpoint.c_str(), CheckpointOf(options, start, standing), why);
        }));
        ASSERT_TRUE(saved) << why;
        ASSERT_LT(hall.Totals().plays, hall.PlaysWanted()) << "the stop came after the last play";
    }
};

// kavrim-sim started with these arguments, its output and errors kept in files of the test.
pid_t Start(const std::vector<std::string>& arguments, const std::string& out, const std::string& err)
{
    std::vector<std::string> words{KAVRIM_SIM_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, KAVRIM_SIM_PATH, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

// Waits until `ready` holds; false when it never did.
template <class Condition>
bool WaitFor(Condition ready)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

TEST_F(CheckpointTest, ARunStoppedAnywhereGoesOnToTheReportOfAnUnbrokenRun)
{
    const std::string values = Path("values.ram"), resumedValues = Path("resumed.ram");
    const std::string rich = "--plays 20000 --seed 77 --upper keep";
    ASSERT_EQ(Sim(rich + " --values '" + values + "'").status, 0);  // a machine with a history
    fs::copy_file(values, resumedValues);
    struct Case {
        std::string run;
        std::vector<long long> stops;  // each after that many more paid plays
    } cases[] = {
        {"--machines 3 --plays 45000 --seed 5", {0}},                                 // before the first play
        {"--machines 3 --plays 45000 --seed 5", {1}},                                 // early
        {"--machines 3 --plays 45000 --seed 5", {12345}},                             // in the middle of a machine
        {"--machines 3 --plays 45000 --seed 5", {45000}},                             // between two machines
        {"--machines 3 --plays 45000 --seed 5", {20000}},                             // a cycle full, not yet judged
        {"--machines 3 --plays 45000 --seed 5", {21001}},                             // after a cycle boundary
        {"--machines 3 --plays 45000 --seed 5 --json", {1, 19999, 25000, 1, 44999}},  // again and again
        {"--machines 5 --plays 20000 --seed 3 --gamble-to 4 --hold best --upper-prize exchange --ticks 2 --shard 1/2 "
         "--json",
         {7000, 23456}},
        {"--plays 60000 --bank 300", {33333}},
        // A player sits at the machine at each stop, and a play's win is under way.
        {"--machines 2 --plays 45000 --seed 6 --budget 4 --session-plays 300 --json", {777, 30011, 20000}},
        {"--plays 30000 --values " + values, {12345, 1000}},  // saved once, at the end
        // Each machine's cycles kept in turn, for the running return of the JSON report.
        {"--machines 2 --plays 50000 --seed 9 --json --csv '" + Path("csv") + "'", {21001, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const Result whole = Sim(c.run);
        ASSERT_EQ(whole.status, 0) << whole.err;
        std::string run = c.run;
        const std::size_t at = run.find(values);
        if (at != std::string::npos) run.replace(at, values.size(), resumedValues);
        const std::string checkpoint = Path("run.checkpoint");
        for (long long plays : c.stops) StopAfter(run, checkpoint, plays);
        ASSERT_TRUE(fs::exists(checkpoint));
        const Result resumed = Sim(run + " --checkpoint '" + checkpoint + "'");
        EXPECT_EQ(resumed.status, 0) << resumed.err;
        EXPECT_NE(resumed.err.find("going on from " + checkpoint), std::string::npos) << resumed.err;
        EXPECT_EQ(resumed.out, whole.out);
        EXPECT_FALSE(fs::exists(checkpoint)) << "a run that has ended keeps no checkpoint";
        EXPECT_EQ(Text(resumedValues), Text(values));
    }
}

// Killed outright, a run keeps the checkpoint it wrote last; stopped by SIGTERM, as a batch
// system stops a task, it reports what it played and keeps its checkpoint. Either way the
// same command goes on to the report of the run played straight through.
TEST_F(CheckpointTest, AKilledOrStoppedRunGoesOnFromItsCheckpoint)
{
    const std::string hall = "--machines 3 --plays 10000000 --seed 8";
    const Result whole = Sim(hall);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::string checkpoint = Path("run.checkpoint"), out = Path("out"), err = Path("err");
    // On one thread, so that the run lasts for a few checkpoints.
    const std::vector<std::string> run{
        "--machines",   "3",        "--plays",    "10000000",           "--seed", "8", "--jobs", "1",
        "--checkpoint", checkpoint, "--progress", "--checkpoint-every", "1"};

    // SIGKILL, once a checkpoint was written on the way.
    pid_t pid = Start(run, out, err);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(checkpoint); }));
    kill(pid, SIGKILL);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(raw)) << "the run ended before it was killed";
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();

    // SIGTERM, once the run goes on.
    pid = Start(run, out, err);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitFor([&] { return Text(err).find('%') != std::string::npos; })) << Text(err);
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGTERM);
    EXPECT_NE(Text(err).find("going on from " + checkpoint), std::string::npos) << Text(err);
    EXPECT_NE(Text(err).find(checkpoint + " keeps the run"), std::string::npos) << Text(err);
    EXPECT_EQ(Text(out).rfind("kavrim-sim: interrupted: a partial report of the ", 0), 0u) << Text(out);
    ASSERT_TRUE(fs::exists(checkpoint));

    const Result resumed = Sim(hall + " --checkpoint '" + checkpoint + "'");
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(resumed.out, whole.out);
    EXPECT_FALSE(fs::exists(checkpoint));
}

// A checkpoint is taken up by the very run that wrote it: one of another run, one changed
// since, or a file that is no checkpoint is refused in one line with status 2, and left as
// it is.
TEST_F(CheckpointTest, ACheckpointOfAnotherRunIsRefused)
{
    const std::string checkpoint = Path("run.checkpoint");
    const std::string run = "--machines 4 --plays 30000 --seed 2 --shard 1/2";
    StopAfter(run, checkpoint, 20000);
    const std::string kept = Text(checkpoint);
    // The first `from` after the machine list's beginning, or in the head, changed to `to`.
    auto changed = [&](const std::string& from, const std::string& to, bool inList = true) {
        std::string text = kept;
        const std::size_t at = text.find(from, inList ? text.find("\"machine_list\"") : 0);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string arguments;
        std::string text;
        std::string says;
    } cases[] = {
        {"--machines 4 --plays 30000 --seed 3 --shard 1/2", kept, "keeps another run: --seed 2, not 3"},
        {run + " --hold best", kept, "keeps another run: --hold pair, not best"},
        {"--machines 4 --plays 30000 --seed 2 --shard 0/2", kept, "keeps another run: --shard 1/2, not 0/2"},
        {"--machines 4 --plays 30000 --seed 2", kept, "keeps another run: --shard 1/2, not (none)"},
        {run + " --bank 100", kept, "keeps another run: --bank 0, not 100"},
        {run, changed("\"moneyPaid\":", "\"moneyPaid\":1"), "its machines do not match their check"},
        {run, changed("\"totalPlays\":", "\"totalPlays\":1"), "machine 2: totalPlays 1"},
        {run, changed("\"version\":\"", "\"version\":\"0.", false), "it does not match its check"},
        {run, kept.substr(0, kept.size() / 2), "cut short"},
        {run, "{\"plays\": 3}", "not a kavrim-sim checkpoint"},
    };
    for (const Case& c : cases) {
        Write(checkpoint, c.text);
        const Result r = Sim(c.arguments + " --checkpoint '" + checkpoint + "'");
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << "wanted \"" << c.says << "\", got " << r.err;
        EXPECT_EQ(Text(checkpoint), c.text);
    }
}
