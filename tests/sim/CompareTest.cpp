// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-sim compare: players side by side on the same hall, each difference's interval
// worked out again from the players' own reports.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/Json.h"
#include "tests/sim/SimProgram.h"

namespace {

class CompareTest : public ProgramTest {};

// The 95 % interval of the mean of the differences, machine by machine.
std::pair<double, double> PairedInterval(const Json& first, const Json& other, double center)
{
    const Json& a = first["machine_list"];
    const Json& b = other["machine_list"];
    std::vector<double> differences;
    for (std::size_t i = 0; i < a.size(); ++i)
        differences.push_back(b[i]["return_percent"].get<double>() - a[i]["return_percent"].get<double>());
    double mean = 0.0;
    for (double d : differences) mean += d / static_cast<double>(differences.size());
    double squares = 0.0;
    for (double d : differences) squares += (d - mean) * (d - mean);
    const double n = static_cast<double>(differences.size());
    const double half = 1.96 * std::sqrt(squares / (n - 1.0) / n);
    return {center - half, center + half};
}

}  // namespace

TEST_F(CompareTest, EachPlayerIsItsOwnRunAndEachDifferenceCarriesItsInterval)
{
    const std::string hall = "--plays 60000 --machines 6 --seed 3 --json";
    const Result compared = Sim("compare " + hall + " default '--gamble-to 4' '--hold best --upper keep'");
    ASSERT_EQ(compared.status, 0) << compared.err;
    const Json report = Json::parse(compared.out);
    EXPECT_EQ(report["difference_interval"], "between_machines");
    const Json& players = report["comparison"];
    ASSERT_EQ(players.size(), 3u);
    const char* alone[] = {"", "--gamble-to 4", "--hold best --upper keep"};
    Json first;
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(alone[i]);
        const Result own = Sim(hall + " " + alone[i]);
        ASSERT_EQ(own.status, 0) << own.err;
        const Json ownReport = Json::parse(own.out);
        EXPECT_EQ(players[i]["report"], ownReport) << "the comparison plays each player as its own run does";
        EXPECT_EQ(players[i]["player"], i == 0 ? "default" : alone[i]);
        if (i == 0) {
            first = ownReport;
            EXPECT_FALSE(players[i].contains("difference_points"));
            continue;
        }
        const double difference = ownReport["return_percent"].get<double>() - first["return_percent"].get<double>();
        EXPECT_NEAR(players[i]["difference_points"].get<double>(), difference, 2e-4);
        const auto [low, high] = PairedInterval(first, ownReport, players[i]["difference_points"].get<double>());
        EXPECT_NEAR(players[i]["difference_interval95"][0].get<double>(), low, 2e-3);
        EXPECT_NEAR(players[i]["difference_interval95"][1].get<double>(), high, 2e-3);
        EXPECT_EQ(players[i]["differs"], low > 0.0 || high < 0.0);
    }
    // Gambling to 4 euros costs a point of return, well beyond chance.
    EXPECT_EQ(players[1]["differs"], true);
    EXPECT_LT(players[1]["difference_interval95"][1].get<double>(), -0.5);

    // The text gives the same table.
    const Result text = Sim("compare --plays 60000 --machines 6 --seed 3 default '--gamble-to 4'");
    ASSERT_EQ(text.status, 0) << text.err;
    char line[200];
    std::snprintf(line, sizeof line, "  2   %-36s %7.2f %%", "--gamble-to 4",
                  players[1]["return_percent"].get<double>());
    EXPECT_NE(text.out.find(line), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(" real\n"), std::string::npos) << text.out;
}

// One machine has no machines to pair: each run's batches give the interval, the two halves
// added as independent ones are.
TEST_F(CompareTest, OneMachinesDifferenceTakesItsIntervalFromTheBatches)
{
    const Result compared = Sim("compare --plays 50000 --seed 8 --json default '--upper-prize exchange'");
    ASSERT_EQ(compared.status, 0) << compared.err;
    const Json report = Json::parse(compared.out);
    EXPECT_EQ(report["difference_interval"], "batches");
    const Json& a = report["comparison"][0]["report"]["return_interval95"];
    const Json& b = report["comparison"][1]["report"]["return_interval95"];
    const double halfA = (a[1].get<double>() - a[0].get<double>()) / 2,
                 halfB = (b[1].get<double>() - b[0].get<double>()) / 2;
    const Json& interval = report["comparison"][1]["difference_interval95"];
    EXPECT_NEAR((interval[1].get<double>() - interval[0].get<double>()) / 2, std::hypot(halfA, halfB), 2e-4);
    const Result text = Sim("compare --plays 50000 --seed 8 default '--upper-prize exchange'");
    EXPECT_NE(text.out.find("overstates the doubt"), std::string::npos) << text.out;
}

TEST_F(CompareTest, WhatIsNoComparisonIsRefusedInOneLine)
{
    const struct {
        const char* arguments;
        const char* error;
    } refused[] = {
        {"default", "two players at least, each 'default' or its options (see compare --help)"},
        {"default '--seed 3'",
         "player 2, '--seed 3': '--seed' is not an option of a player (--gamble-to, --hold, --nudge, --upper, "
         "--upper-prize, --ticks)"},
        {"default '--hold always'", "player 2, '--hold always': bad value 'always' for --hold"},
        {"--shard 0/2 --machines 2 default '--hold best'", "--shard does not go with compare (see compare --help)"},
        {"--record s.session default '--hold best'", "--record does not go with compare (see compare --help)"},
        {"--plays 0 default '--hold best'", "bad value '0' for --plays (see --help)"},
    };
    for (const auto& r : refused) {
        const Result result = Sim(std::string("compare ") + r.arguments);
        EXPECT_EQ(result.status, 2) << r.arguments;
        EXPECT_TRUE(result.out.empty()) << r.arguments;
        EXPECT_EQ(result.err, std::string("kavrim-sim compare: ") + r.error + "\n");
    }
    const Result help = Sim("compare --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: kavrim-sim compare", 0), 0u) << help.out;
}
