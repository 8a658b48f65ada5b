// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per values file, as real starts of the programs meet it: kavrim started twice,
// killed and started again, on two files, beside kavrim-sim, and two starts racing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "machine/CMachine.h"
#include "machine/ValuesFile.h"
#include "tests/support/Patience.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Only against a hang: a start on this machine, shared with other work, may take seconds.

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every program a test starts, with its output in files of the test's folder, ended by its
// process id when the test is over.
class Programs : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kavrim-instance-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The games' runtime folder (their sockets), state and settings are the test's own.
        for (const char* sub : {"run", "state", "config"}) fs::create_directory(folder + "/" + sub);
        fs::permissions(folder + "/run", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (folder + "/state").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("QT_LOGGING_RULES", "kavrim.instance=true", 1);
    }
    void TearDown() override
    {
        for (const auto& [name, pid] : started) {
            if (::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        fs::remove_all(folder);
    }

    // Starts a program under a name of the test's choosing; its output goes to NAME.out and
    // NAME.err.
    pid_t Start(const std::string& name, const std::vector<std::string>& arguments)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = folder + "/" + name + ".out";
        const std::string err = folder + "/" + name + ".err";
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(failed, 0) << arguments[0];
        if (failed == 0) started[name] = pid;
        return pid;
    }
    pid_t StartGame(const std::string& name, const std::string& values)
    {
        return Start(name, {KAVRIM_PATH, "--values", values});
    }

    std::string Out(const std::string& name) { return Slurp(folder + "/" + name + ".out"); }
    std::string Err(const std::string& name) { return Slurp(folder + "/" + name + ".err"); }

    // Waits until the program's error output (the log) says `text`, or it ends first.
    bool WaitToSay(const std::string& name, const std::string& text)
    {
        const Clock::time_point giveUp = Clock::now() + patience;
        while (Clock::now() < giveUp) {
            if (Err(name).find(text) != std::string::npos) return true;
            if (!Running(name)) return Err(name).find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The exit status, or -1 when it did not end in time or ended by a signal.
    int WaitForEnd(const std::string& name)
    {
        const pid_t pid = started.at(name);
        const Clock::time_point giveUp = Clock::now() + patience;
        while (Clock::now() < giveUp) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                started.erase(name);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    bool Running(const std::string& name)
    {
        const auto found = started.find(name);
        return found != started.end() && ::waitpid(found->second, nullptr, WNOHANG) == 0;
    }
    void Kill(const std::string& name)
    {
        const pid_t pid = started.at(name);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        started.erase(name);
    }

    std::string folder;
    std::map<std::string, pid_t> started;
};

using InstanceTest = Programs;
using InstanceRace = Programs;

// What the game logs when it keeps its file, when a later start calls it, and what the
// later start says as it hands over.
constexpr const char* keeps = "this game keeps";
constexpr const char* calledForward = "asked this game to come forward";
constexpr const char* handedOver = "was asked to come forward";

// A second start on a file in use ends at once with status 0, and the game that keeps the
// file is told to come forward; it plays on.
TEST_F(InstanceTest, ASecondStartBringsTheKeeperForwardAndEndsWithStatusZero)
{
    const std::string values = folder + "/KRVMvalues.ram";
    StartGame("first", values);
    ASSERT_TRUE(WaitToSay("first", keeps)) << Err("first");
    StartGame("second", values);
    EXPECT_EQ(WaitForEnd("second"), 0) << Err("second");
    EXPECT_NE(Err("second").find(handedOver), std::string::npos) << Err("second");
    EXPECT_TRUE(WaitToSay("first", calledForward)) << Err("first");
    EXPECT_TRUE(Running("first"));
}

// A game killed outright leaves its lock file and its socket behind, but no lock: the next
// start keeps the file and opens its window at once, and answers the start after it.
TEST_F(InstanceTest, AKilledGamesFileIsTakenOverAtOnce)
{
    const std::string values = folder + "/KRVMvalues.ram";
    StartGame("killed", values);
    ASSERT_TRUE(WaitToSay("killed", keeps)) << Err("killed");
    Kill("killed");
    ASSERT_TRUE(fs::exists(values + ".lock"));

    StartGame("next", values);
    ASSERT_TRUE(WaitToSay("next", keeps)) << Err("next");
    StartGame("after", values);
    EXPECT_EQ(WaitForEnd("after"), 0) << Err("after");
    EXPECT_TRUE(WaitToSay("next", calledForward)) << Err("next");
    EXPECT_TRUE(Running("next"));
}

// kavrim-sim refuses, in one line naming the file and its keeper, to play on a file a game
// keeps, and leaves it as it is; a hall, which only reads it, runs.
TEST_F(InstanceTest, ASimulatorOnAFileInUseIsRefusedInOneLine)
{
    const std::string values = folder + "/KRVMvalues.ram";
    CMachine saved;
    saved.totalPlays = saved.bankUnits = 40;
    ASSERT_TRUE(SaveValues(saved, values.c_str()));
    const std::string before = Slurp(values);
    const pid_t game = StartGame("game", values);
    ASSERT_TRUE(WaitToSay("game", keeps)) << Err("game");

    Start("sim", {KAVRIM_SIM_PATH, "--plays", "1000", "--values", values});
    EXPECT_EQ(WaitForEnd("sim"), 2);
    EXPECT_EQ(Err("sim"), "kavrim-sim: " + values + " is in use by kavrim (process " + std::to_string(game) + ")\n");
    EXPECT_EQ(Out("sim"), "");
    EXPECT_EQ(Slurp(values), before);

    Start("hall", {KAVRIM_SIM_PATH, "--plays", "1000", "--machines", "2", "--values", values});
    EXPECT_EQ(WaitForEnd("hall"), 0) << Err("hall");
    EXPECT_EQ(Slurp(values), before);
}

// Games on different values files run side by side; a later start reaches the game of its
// own file only.
TEST_F(InstanceTest, GamesOnTwoFilesRunSideBySide)
{
    fs::create_directory(folder + "/a");
    fs::create_directory(folder + "/b");
    StartGame("a", folder + "/a/KRVMvalues.ram");
    StartGame("b", folder + "/b/KRVMvalues.ram");
    ASSERT_TRUE(WaitToSay("a", keeps)) << Err("a");
    ASSERT_TRUE(WaitToSay("b", keeps)) << Err("b");

    // The same file by another path.
    fs::create_symlink(folder + "/a", folder + "/link");
    StartGame("again", folder + "/link/KRVMvalues.ram");
    EXPECT_EQ(WaitForEnd("again"), 0) << Err("again");
    EXPECT_TRUE(WaitToSay("a", calledForward)) << Err("a");
    EXPECT_TRUE(Running("a"));
    EXPECT_TRUE(Running("b"));
    EXPECT_EQ(Err("b").find(calledForward), std::string::npos);
}

// Two starts at the same moment on one values file, over and over: each time exactly one
// keeps the file and plays, the other hands over without touching it, and the file holds
// every play of the one that kept it, with the counters adding up. The keeper stays until
// it is called, so the two overlap however late the second gets going on a busy machine.
TEST_F(InstanceRace, TwoRacingStartsLoseNoPlay)
{
    // scripts/stress.sh asks for a long run through KAVRIM_RACES.
    const char* asked = std::getenv("KAVRIM_RACES");
    const int races = asked != nullptr ? std::max(std::atoi(asked), 1) : 3;
    ::unsetenv("QT_LOGGING_RULES");
    const std::string values = folder + "/KRVMvalues.ram";
    const std::regex kept("^kept: ([0-9]+) plays, totalPlays ([0-9]+)\n$");
    const char* const plays[2] = {"5", "8"};
    int counted = 0;
    int firstKept = 0;
    for (int race = 0; race < races; ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        CMachine before;
        LoadValues(before, values.c_str());
        for (int n = 0; n < 2; ++n) Start("racer" + std::to_string(n), {KAVRIM_RACER_PATH, values, plays[n]});
        int keepers = 0;
        int keptPlays = 0;
        int keptTotal = 0;
        for (int n = 0; n < 2; ++n) {
            const std::string name = "racer" + std::to_string(n);
            ASSERT_EQ(WaitForEnd(name), 0) << Err(name);
            std::smatch match;
            const std::string out = Out(name);
            if (out.empty()) continue;  // handed over
            ASSERT_TRUE(std::regex_match(out, match, kept)) << out;
            ++keepers;
            firstKept += n == 0 ? 1 : 0;
            keptPlays = std::stoi(match[1]);
            keptTotal = std::stoi(match[2]);
            EXPECT_EQ(keptPlays, std::atoi(plays[n]));
        }
        ASSERT_EQ(keepers, 1) << Out("racer0") << Out("racer1");
        CMachine after;
        ASSERT_EQ(LoadValues(after, values.c_str()), ValuesLoad::Read);
        ASSERT_TRUE(after.VerifyValues());
        ASSERT_EQ(after.totalPlays, before.totalPlays + keptPlays);
        ASSERT_EQ(after.totalPlays, keptTotal);
        ASSERT_EQ(std::int64_t{after.totalPlays}, std::int64_t{after.bankUnits} + after.potUnits + after.paidUnits);
        ASSERT_EQ(std::vector<fs::path>(fs::directory_iterator(folder + "/run"), fs::directory_iterator()).size(), 0u);
        ASSERT_FALSE(fs::exists(values + ".lock"));
        counted += keptPlays;
    }
    std::printf("instance race: %d races, each kept by exactly one start (the one started first %d times), %d plays "
                "counted, none lost\n",
                races, firstKept, counted);
}

}  // namespace
