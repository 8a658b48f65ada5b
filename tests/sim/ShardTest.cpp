// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A hall cut into shards, each played on its own, and put together by kavrim-sim merge.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "sim/Json.h"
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

    // The shard report `text` with its checks made again, as the program makes them.
    static std::string Rechecked(const std::string& text)
    {
        Json report = Json::parse(text);
        Json machines = Json::array();
        for (Json machine : report["machine_list"]) {
            machine.erase("check");
            machines.push_back(WithCheck(machine));
        }
        report.erase("machine_list");
        report.erase("check");
        report = WithCheck(report);
        report["machine_list"] = machines;
        char* printed = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&printed, &size);
        PrintJson(out, report);
        std::fclose(out);
        std::string result(printed, size);
        std::free(printed);
        return result;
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
        {"--machines 3 --plays 45000 --seed 6 --budget 4 --session-plays 300", 2},  // wins, cycles, players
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

namespace {

namespace {

// Every refusal is one line on the error output, status 2, nothing on the output, and says
// what is wrong.
void ExpectRefusal(const Result& r, const std::string& says)
{
    EXPECT_EQ(r.status, 2) << says;
    EXPECT_TRUE(r.out.empty()) << says;
    ASSERT_FALSE(r.err.empty()) << says;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(says), std::string::npos) << "wanted \"" << says << "\", got " << r.err;
}

}  // namespace

}  // namespace

TEST_F(ShardTest, MergeRefusesWhatIsNotOneWholeHall)
{
    const std::string hall = "--machines 5 --plays 3000 --seed 1";
    const std::string s0 = Shard(hall, 0, 3, "s0.json"), s1 = Shard(hall, 1, 3, "s1.json"),
                      s2 = Shard(hall, 2, 3, "s2.json");
    const std::string report = Text(Path("s1.json"));
    // The report with `from` changed to `to` and its checks made again: a shard report as
    // another hall, another version or an interrupted run would have written it.
    auto rewritten = [&](const std::string& from, const std::string& to) {
        std::string text = report;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return Rechecked(text.replace(at, from.size(), to));
    };
    struct Case {
        std::string files;
        const char* says;
    } cases[] = {
        {s0 + " " + Shard("--machines 5 --plays 3000 --seed 2", 1, 3, "seed.json") + " " + s2, "--seed 2, not 1"},
        {s0 + " " + Shard("--machines 5 --plays 3001 --seed 1", 1, 3, "plays.json") + " " + s2,
         "--plays 3001, not 3000"},
        {s0 + " " + Shard(hall + " --hold best", 1, 3, "hold.json") + " " + s2, "--hold best, not pair"},
        {s0 + " " + Shard(hall + " --upper keep", 1, 3, "upper.json") + " " + s2, "--upper keep, not play"},
        {s0 + " " + Shard(hall + " --gamble-to 1.6", 1, 3, "gamble.json") + " " + s2, "--gamble-to 1.6, not 0"},
        {s0 + " " + Shard("--machines 6 --plays 3000 --seed 1", 1, 3, "machines.json") + " " + s2,
         "--machines 6, not 5"},
        {s0 + " " + Shard(hall, 1, 2, "cut.json") + " " + s2, "cut into 2 shards, not 3"},
        {s0 + " " + File("version.json", rewritten("\"version\":\"", "\"version\":\"0.")) + " " + s2, "version 0."},
        {s0 + " " + File("start.json", rewritten("\"bankUnits\":0", "\"bankUnits\":7")) + " " + s2,
         "machines that start from bankUnits 7, not 0"},
        {s0 + " " + s2, "shard 1 of 3 is missing"},
        {s1, "shards 0 and 2 of 3 are missing"},
        {s0 + " " + s1 + " " + s2 + " " + s1, "shard 1 of 3 given twice"},
        {s0 + " " + File("partial.json", rewritten("\"partial\": false", "\"partial\": true")) + " " + s2,
         "shard 1 of 3 was interrupted"},
        {s0 + " " + File("half.json", report.substr(0, report.size() / 2)) + " " + s2, "half.json: cut short"},
        {s0 + " " + File("last.json", report.substr(0, report.size() - 2)) + " " + s2, "last.json: cut short"},
        {File("empty.json", ""), "empty.json: cut short"},
        {File("other.json", "{\"plays\": 3000}\n"), "other.json: not a kavrim-sim shard report"},
        {File("text.txt", "kavrim-sim: a hall of 5 machines\n"), "text.txt: not a kavrim-sim shard report"},
        {File("huge.json", "{\"plays\": 1e400}\n"), "huge.json: not a kavrim-sim shard report"},
        {s0 + " " + File("moved.json", rewritten("{\"machine\":1,", "{\"machine\":0,")) + " " + s2,
         "moved.json: not a kavrim-sim shard report: machine 0 is not where its hall has it"},
        {s0 + " '" + (folder / "absent.json").string() + "'", "absent.json: cannot be read"},
        {"", "no shard reports given"},
        {"--sum " + s0, "unknown option '--sum'"},
        {"--output", "option --output needs a file"},
    };
    for (const Case& c : cases) ExpectRefusal(Sim("merge " + c.files), c.says);
    EXPECT_EQ(Sim("merge --help").status, 0);
}

// A shard whose figures were changed by hand, or that holds what no run gives, is refused
// with the machine and the figure named; one changed so that every figure still can be is
// refused by its check.
TEST_F(ShardTest, MergeRefusesEditedShardsNamingTheFigure)
{
    const std::string hall = "--machines 5 --plays 3000 --seed 1";
    const std::string s0 = Shard(hall, 0, 3, "s0.json"), s2 = Shard(hall, 2, 3, "s2.json");
    Shard(hall, 1, 3, "s1.json");
    const std::string report = Text(Path("s1.json"));
    const std::size_t list = report.find("\"machine_list\"");
    ASSERT_NE(list, std::string::npos);
    // The first number that `pattern` captures from `from` on (the first machine's entry, or
    // the report's head).
    auto find = [](const std::string& text, const std::string& pattern, std::size_t from) {
        std::smatch match;
        EXPECT_TRUE(
            std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), match, std::regex(pattern)))
            << pattern;
        return match;
    };
    auto figure = [&](const std::string& name) { return "\"" + name + "\": ?(-?[0-9]+)"; };
    auto value = [&](const std::string& name) { return std::stoll(find(report, figure(name), list)[1].str()); };
    // The report with each number changed by as much as the edit says.
    struct Edit {
        std::string pattern;
        long long by;
        bool inHead = false;
    };
    auto edited = [&](std::initializer_list<Edit> edits) {
        std::string text = report;
        for (const Edit& edit : edits) {
            const std::size_t from = edit.inHead ? 0 : list;
            const std::smatch match = find(text, edit.pattern, from);
            const std::size_t at = from + static_cast<std::size_t>(match.position(1));
            text.replace(at, static_cast<std::size_t>(match.length(1)), std::to_string(std::stoll(match[1]) + edit.by));
        }
        return text;
    };
    const long long paid = value("paid_cents"), wins = value("wins");
    struct Case {
        std::string text;
        std::string says;
    } cases[] = {
        {edited({{figure("paid_cents"), 100}}), "machine 1: paid_cents " + std::to_string(paid + 100) +
                                                    " is not paid_base_cents + paid_upper_cents (" +
                                                    std::to_string(paid) + ")"},
        {edited({{figure("paid_cents"), -paid - 5}}), "machine 1: paid_cents -5 cannot be below zero"},
        {edited({{"\"drawn_by_symbol\":\\[([0-9]+)", 9000000000000000000LL}}),
         "machine 1: drawn_by_symbol[0] 9000000000000000"},  // its sums would overflow
        {edited({{figure("bankUnits"), 1}}),
         "machine 1: totalPlays 3000 is not bankUnits + potUnits + paidUnits (3001)"},
        {edited({{figure("potUnits"), 1}, {figure("paidUnits"), -1}}),
         "machine 1: potUnits 601 is not one in five of the plays (600)"},
        {edited({{"\"drawn_by_symbol\":\\[([0-9]+)", 1}}),
         "machine 1: prize_draws " + std::to_string(value("prize_draws")) +
             " is not the draws of drawn_by_symbol and draws_not_affordable"},
        {edited({{figure("wins_held"), 1}}), "machine 1: wins " + std::to_string(wins) +
                                                 " is not wins_direct + wins_held + wins_nudged (" +
                                                 std::to_string(wins + 1) + ")"},
        {edited({{"\"batches\":\\{\"blocks\":[0-9]+,\"passing\":([0-9]+)", 10}}),
         "machine 1: batches.passing 13 is more than batches.blocks (3)"},
        {edited({{figure("plays"), 1, true}}), "plays 6001 is not the plays of its machines (6000)"},
        {edited({{"\"plays_by_win\":\\[([0-9]+)", 1}}),
         "machine 1: plays 3000 is not the plays of plays_by_win (3001)"},
        {edited({{figure("paid_cents"), 100},
                 {figure("paid_base_cents"), 100},
                 {"\"cents_by_win\":\\[[0-9]+,([0-9]+)", 100}}),
         "machine 1: its figures do not match their check: changed since they were written"},
        {edited({{figure("nudges_used"), 1}}), "machine 1: its figures do not match their check"},
        {edited({{figure("ticks"), 1, true}}), "its hall or its heading does not match its check"},
        {std::regex_replace(report, std::regex("\"upper_prizes\":[0-9]+,"), ""),
         "not a kavrim-sim shard report: machine 1 is not whole (upper_prizes)"},
    };
    for (const Case& c : cases) {
        const std::string file = File("edited.json", c.text);
        ExpectRefusal(Sim("merge " + s0 + " " + file + " " + s2), "edited.json: " + c.says);
    }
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
