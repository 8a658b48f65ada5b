// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV files of --csv, read back as a spreadsheet would and held against the JSON report
// of the same run.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sim/Json.h"
#include "tests/sim/SimProgram.h"

namespace {

using Table = std::vector<std::map<std::string, std::string>>;

// A CSV file of plain fields, each row by the names of the header.
Table ReadCsv(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> header;
    Table rows;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        // getline gives no last empty field after a closing comma: "a,b," yields only "a" and "b".
        // This adds the third, so that a row ending in an empty cell still has as many fields as
        // the header.
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        if (header.empty()) {
            header = fields;
            continue;
        }
        // A row of the wrong length fails the test but reading goes on, so the loop below stops at
        // the shorter of the two. A column the row lacks is then missing from its map, and at()
        // throws for it.
        EXPECT_EQ(fields.size(), header.size()) << line;
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

double Number(const std::string& text)
{
    // stod throws when the text does not begin with a number, so an empty cell ends the test
    // instead of counting as 0.
    return std::stod(text);
}

class StudyFilesTest : public ProgramTest {};

}  // namespace

TEST_F(StudyFilesTest, TheCsvFilesHoldTheReportsFigures)
{
    const std::string csv = Path("csv");
    // 100000 plays make five whole cycles of 20000 for each machine, and --budget is what brings
    // budget.csv.
    const Result run = Sim("--plays 100000 --machines 3 --seed 4 --budget 5 --json --csv '" + csv + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json report = Json::parse(run.out);

    // Each machine's five cycles add up to what it paid.
    const Table cycles = ReadCsv(Text(csv + "/cycles.csv"));
    // Three machines with five cycles each.
    ASSERT_EQ(cycles.size(), 15u);
    std::map<std::string, double> paid;
    for (const auto& row : cycles) {
        EXPECT_EQ(row.at("player"), "default");
        paid[row.at("machine")] += Number(row.at("paid_eur"));
        // A cycle stakes 20000 plays at 0.20, which is 4000 euros: 3600 paid would be a return of
        // 90 %.
        EXPECT_NEAR(Number(row.at("return_percent")), 100.0 * Number(row.at("paid_eur")) / 4000.0, 1e-4);
        // Plays are counted from each machine's own start, so cycle 3 ends at play 60000 on every
        // machine.
        EXPECT_EQ(Number(row.at("last_play")), 20000 * Number(row.at("cycle")));
    }
    const Table machines = ReadCsv(Text(csv + "/machines.csv"));
    ASSERT_EQ(machines.size(), 3u);
    for (std::size_t i = 0; i < machines.size(); ++i) {
        const Json& listed = report["machine_list"][i];
        // Compared as text, so no digit of a large seed is lost in a double.
        EXPECT_EQ(machines[i].at("seed"), listed["seed"].dump());
        EXPECT_NEAR(Number(machines[i].at("return_percent")), listed["return_percent"].get<double>(), 1e-9);
        EXPECT_NEAR(paid[machines[i].at("machine")], listed["paid_eur"].get<double>(), 0.005);
        EXPECT_GT(Number(machines[i].at("sd_per_play_stakes")), 1.0);
    }

    // The running return ends on the hall's return; its band holds it.
    const Table running = ReadCsv(Text(csv + "/running_return.csv"));
    // One row per cycle for the three machines together, not one per machine.
    ASSERT_EQ(running.size(), 5u);
    EXPECT_NEAR(Number(running.back().at("return_percent")), report["return_percent"].get<double>(), 1e-4);
    for (const auto& row : running) {
        EXPECT_LT(Number(row.at("interval95_low_percent")), Number(row.at("return_percent")));
        EXPECT_GT(Number(row.at("interval95_high_percent")), Number(row.at("return_percent")));
    }
    // An exact comparison: both ends of the band must read back from the CSV as the very numbers
    // in the JSON.
    EXPECT_EQ(report["running_return"].back(),
              Json::array({5, 100000, report["return_percent"], Number(running.back().at("interval95_low_percent")),
                           Number(running.back().at("interval95_high_percent"))}));

    const Table wins = ReadCsv(Text(csv + "/wins.csv"));
    ASSERT_EQ(wins.size(), report["wins_by_amount"].size());
    for (std::size_t i = 0; i < wins.size(); ++i) {
        EXPECT_EQ(wins[i].at("plays"), report["wins_by_amount"][i]["plays"].dump());
        EXPECT_NEAR(Number(wins[i].at("paid_eur")), report["wins_by_amount"][i]["paid_eur"].get<double>(), 0.005);
    }

    // Every player who left is counted once, at the play they left on; the curve falls to none.
    const Table budget = ReadCsv(Text(csv + "/budget.csv"));
    long long players = 0;
    for (const auto& row : budget) players += std::stoll(row.at("players_stopping"));
    EXPECT_EQ(players, report["players"]["players"].get<long long>());
    // Compared as text, so the four decimals are checked too.
    EXPECT_EQ(budget.front().at("still_playing_percent"), "100.0000");
    EXPECT_EQ(budget.back().at("still_playing_percent"), "0.0000");
}

TEST_F(StudyFilesTest, AComparisonsFilesHoldEveryPlayer)
{
    const std::string csv = Path("csv");
    // The inner quotes keep --gamble-to 2.4 one word for the shell; the player is listed under
    // that whole word.
    const Result run = Sim("compare --plays 40000 --machines 2 --csv '" + csv + "' default '--gamble-to 2.4'");
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, int> rows;
    for (const auto& row : ReadCsv(Text(csv + "/machines.csv"))) ++rows[row.at("player")];
    // Comparing the whole map also catches a player who should not be there.
    EXPECT_EQ(rows, (std::map<std::string, int>{{"default", 2}, {"--gamble-to 2.4", 2}}));
    EXPECT_FALSE(std::filesystem::exists(csv + "/budget.csv")) << "no budget, no budget curve";

    // A folder that cannot be made is refused before anything plays.
    Write(Path("file"), "");
    // The parent is a plain file, so making the folder fails even for root, whom permissions would
    // not stop.
    const Result refused = Sim("--plays 1000 --csv '" + Path("file") + "/csv'");
    EXPECT_EQ(refused.status, 2);
    // rfind from position 0 can match only at the start; the system's reason after the colon is
    // left open.
    EXPECT_EQ(refused.err.rfind("kavrim-sim: cannot write into " + Path("file") + "/csv: ", 0), 0u) << refused.err;
    EXPECT_TRUE(refused.out.empty());
    const Result shard = Sim("--plays 1000 --machines 2 --shard 0/2 --report '" + Path("page") + "'");
    EXPECT_EQ(shard.status, 2);
    EXPECT_EQ(shard.err, "kavrim-sim: --report goes with the whole hall, not with --shard\n");
}
