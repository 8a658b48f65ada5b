// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kavrim-sim program as a script would run it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        folder =
            std::filesystem::temp_directory_path() / ("kavrim-sim-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Result Sim(const std::string& arguments)
    {
        std::string command = std::string("'") + KAVRIM_SIM_PATH + "' " + arguments + " >'" +
                              (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
        int raw = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(folder / "out");
        r.err = Slurp(folder / "err");
        return r;
    }
};

}  // namespace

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
    ASSERT_FALSE(json.out.empty());
    EXPECT_EQ(json.out.front(), '{');
    EXPECT_NE(json.out.find("\"plays\": 20000"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"relation_holds\": true"), std::string::npos);
}

TEST_F(ProgramTest, BadArgumentsGiveOneLineAndStatusTwo)
{
    const char* bad[] = {
        "--plays 0",       "--plays ten",    "--plays 3000000000", "--plays",         "--seed -1",
        "--hold maybe",    "--nudge always", "--upper sometimes",  "--upper-prize x", "--ticks -5",
        "--gamble-to abc", "--bank -10",     "--frobnicate",       "stray",           "--values ''",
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
    EXPECT_NE(second.out.find("\"totalPlays\": 6000"), std::string::npos) << second.out;
}
