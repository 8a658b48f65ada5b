// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A hall cut into shards, each played on its own, and put together by kavrim-sim merge.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/sim/SimProgram.h"

namespace {

class ShardTest : public ProgramTest {
protected:
    // Plays shard `shard` of the hall and keeps its report as name.
    std::string Shard(const std::string& hall, int shard, int shards, const std::string& name)
    {
        const Result r = Sim(hall + " --json --shard " + std::to_string(shard) + "/" + std::to_string(shards));
        EXPECT_EQ(r.status, 0) << hall << ": " << r.err;
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << r.out;
        return "'" + path + "'";
    }

    // The file written with this text, quoted for the command line.
    std::string File(const std::string& name, const std::string& text)
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path + "'";
    }
};

}  // namespace

TEST_F(ShardTest, MergedShardsGiveTheWholeHallsReportToTheByte)
{
    struct Case {
        const char* hall;
        int shards;
    } cases[] = {
        {"--machines 7 --plays 12000 --seed 3", 3},  // 7 machines do not divide into 3
        {"--machines 4 --plays 12000 --seed 5 --hold best --gamble-to 8 --upper-prize exchange", 1},
        {"--machines 5 --plays 9000 --seed 4294967295 --nudge none --upper keep --ticks 2 --bank 300", 5},
        {"--machines 1 --plays 12000 --seed 9", 1},  // a hall of one machine reports as the machine
    };
    for (const Case& c : cases) {
        std::vector<std::string> shards;
        for (int shard = 0; shard < c.shards; ++shard)
            shards.push_back(Shard(c.hall, shard, c.shards, "shard-" + std::to_string(shard) + ".json"));
        // Given in any order.
        std::string files;
        for (auto shard = shards.rbegin(); shard != shards.rend(); ++shard) files += " " + *shard;
        for (const char* format : {"", " --json"}) {
            const Result whole = Sim(std::string(c.hall) + format);
            const Result merged = Sim(std::string("merge") + format + files);
            ASSERT_EQ(whole.status, 0) << whole.err;
            ASSERT_EQ(merged.status, 0) << c.hall << ": " << merged.err;
            EXPECT_FALSE(merged.out.empty());
            EXPECT_EQ(merged.out, whole.out) << c.hall << format;
        }
    }
}

TEST_F(ShardTest, AShardsOwnReportSaysWhichShardOfWhichHallItIs)
{
    const Result text = Sim("--machines 7 --plays 3000 --seed 3 --shard 1/3");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "kavrim-sim: shard 1 of 3 of a hall of 7 machines, its machines 2 to 3, 3000 paid plays each, 6000 in "
              "all, seed 3");
    // Its machines are listed by their index in the hall, with the hall's seeds for them.
    const Result whole = Sim("--machines 7 --plays 3000 --seed 3");
    for (const char* machine : {"\n        2 ", "\n        3 "}) {
        const std::string row = Find(text.out, std::string("(") + machine + "[^\n]*)");
        ASSERT_FALSE(row.empty()) << text.out;
        EXPECT_NE(whole.out.find(row), std::string::npos) << row;
    }
}

// Every refusal is one line on the error output, status 2, nothing on the output, and says
// what is wrong.
TEST_F(ShardTest, MergeRefusesWhatIsNotOneWholeHall)
{
    const std::string hall = "--machines 5 --plays 3000 --seed 1";
    const std::string s0 = Shard(hall, 0, 3, "s0.json"), s1 = Shard(hall, 1, 3, "s1.json"),
                      s2 = Shard(hall, 2, 3, "s2.json");
    const std::string report = Text(Path("s1.json"));
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = report;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string files;
        const char* says;
    } cases[] = {
        {s0 + " " + Shard("--machines 5 --plays 3000 --seed 2", 1, 3, "seed.json") + " " + s2, "seed 2, not 1"},
        {s0 + " " + Shard("--machines 5 --plays 3001 --seed 1", 1, 3, "plays.json") + " " + s2,
         "plays_per_machine 3001, not 3000"},
        {s0 + " " + Shard(hall + " --hold none", 1, 3, "hold.json") + " " + s2, "hold 1, not 0"},
        {s0 + " " + Shard("--machines 6 --plays 3000 --seed 1", 1, 3, "machines.json") + " " + s2, "machines 6, not 5"},
        {s0 + " " + Shard(hall, 1, 2, "cut.json") + " " + s2, "cut into 2 shards, not 3"},
        {s0 + " " + File("version.json", edited("\"version\": \"", "\"version\": \"0.")) + " " + s2, "version 0."},
        {s0 + " " + File("start.json", edited("\"bankUnits\": 0", "\"bankUnits\": 7")) + " " + s2,
         "start.counters.bankUnits 7, not 0"},
        {s0 + " " + s2, "shard 1 of 3 is missing"},
        {s1, "shards 0 and 2 of 3 are missing"},
        {s0 + " " + s1 + " " + s2 + " " + s1, "shard 1 of 3 given twice"},
        {s0 + " " + File("partial.json", edited("\"partial\": false", "\"partial\": true")) + " " + s2,
         "shard 1 of 3 was interrupted"},
        {s0 + " " + File("half.json", report.substr(0, report.size() / 2)) + " " + s2, "half.json: cut short"},
        {s0 + " " + File("last.json", report.substr(0, report.size() - 2)) + " " + s2, "last.json: cut short"},
        {File("empty.json", ""), "empty.json: cut short"},
        {File("other.json", "{\"plays\": 3000}\n"), "other.json: not a kavrim-sim shard report"},
        {File("text.txt", "kavrim-sim: a hall of 5 machines\n"), "text.txt: not a kavrim-sim shard report"},
        {s0 + " " + File("moved.json", edited("\"machine\": 1,", "\"machine\": 0,")) + " " + s2,
         "moved.json: not a kavrim-sim shard report"},
        {s0 + " '" + (folder / "absent.json").string() + "'", "absent.json: cannot be read"},
        {"", "no shard reports given"},
        {"--sum " + s0, "unknown option '--sum'"},
    };
    for (const Case& c : cases) {
        const Result r = Sim("merge " + c.files);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        ASSERT_FALSE(r.err.empty()) << c.says;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << "wanted \"" << c.says << "\", got " << r.err;
    }
    EXPECT_EQ(Sim("merge --help").status, 0);
}

TEST_F(ShardTest, BadShardsAreRefusedBeforeAnyPlay)
{
    for (const char* arguments : {"--machines 5 --shard 3/3", "--machines 5 --shard 0/6", "--shard 1/2",
                                  "--machines 5 --shard 2", "--machines 5 --shard -1/3", "--machines 5 --shard 1/0",
                                  "--machines 5 --shard a/b", "--machines 5 --shard 1/3x"}) {
        const Result r = Sim(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_TRUE(r.out.empty()) << arguments;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << arguments << ": " << r.err;
    }
}
