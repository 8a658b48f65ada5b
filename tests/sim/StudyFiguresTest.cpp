// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of a study checked against the plays it recorded: the session file played
// back through the game, each paid play's win read off the machine's own "COBROS" as it
// grows, and every figure worked out again from those wins alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "game/CSessionReplay.h"
#include "game/CSilentPresentation.h"
#include "game/Pacing.h"
#include "machine/CMachine.h"
#include "sim/CPlayWins.h"
#include "sim/Json.h"
#include "tests/sim/SimProgram.h"

namespace {

// What each paid play of a session paid, in cents, in order: every payment goes to the
// last paid play staked before or with it.
std::vector<long long> WinsOfEachPlay(const std::string& path)
{
    CMachine machine;
    int reelSpeed = 0;
    CSilentPresentation silent;
    CKavrimGame game(machine, reelSpeed, silent, DisplaySet{});
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    if (!file) return {};
    CSessionReplay replay(file, game, machine, reelSpeed);
    EXPECT_TRUE(replay.Begin()) << replay.Why();
    silent.StartTimer(startupSpinDelayMs);
    std::vector<long long> wins;
    while (replay.Now() == CSessionReplay::State::Replaying) {
        const int plays = machine.totalPlays;
        const double paid = machine.moneyPaid;
        replay.Step(silent.timerRunning);
        for (int play = plays; play < machine.totalPlays; ++play) wins.push_back(0);
        if (machine.moneyPaid != paid) wins.back() += std::llround((machine.moneyPaid - paid) * 100.0);
    }
    EXPECT_EQ(replay.Now(), CSessionReplay::State::Ended) << replay.Why();
    std::fclose(file);
    return wins;
}

// A share of all, in per cent.
double Percent(long long part, long long whole)
{
    return 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

class StudyFiguresTest : public ProgramTest {};

}  // namespace

TEST_F(StudyFiguresTest, EveryNewFigureIsWhatTheRecordedPlaysGive)
{
    const long long budgetCents = 400, sessionPlays = 700;
    const std::string session = Path("study.session");
    const Result run =
        Sim("--plays 200000 --seed 12 --bank 400 --budget 4 --session-plays 700 --json --record '" + session + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json report = Json::parse(run.out);
    const std::vector<long long> wins = WinsOfEachPlay(session);
    ASSERT_EQ(static_cast<long long>(wins.size()), 200000);
    const long long plays = static_cast<long long>(wins.size());

    // The standard deviation of a play's win, in stakes, worked out in two passes.
    long long paid = 0;
    for (long long cents : wins) paid += cents;
    const double mean = static_cast<double>(paid) / static_cast<double>(plays);
    double squares = 0.0;
    for (long long cents : wins) squares += (static_cast<double>(cents) - mean) * (static_cast<double>(cents) - mean);
    const double deviation = std::sqrt(squares / static_cast<double>(plays - 1)) / 20.0;
    EXPECT_NEAR(report["volatility"]["sd_per_play_stakes"].get<double>(), deviation, 1e-4);
    EXPECT_NEAR(report["volatility"]["volatility_index_95"].get<double>(), 1.96 * deviation, 1e-4);
    EXPECT_GT(deviation, 1.0) << "a machine with a megapot is volatile";

    // The wins by amount: each range holds the plays whose win is over its lower end and up
    // to its upper end.
    const Json& ranges = report["wins_by_amount"];
    ASSERT_EQ(ranges.size(), static_cast<std::size_t>(CPlayWins::rangeCount));
    long long counted = 0;
    for (const Json& range : ranges) {
        const double over = range["over_eur"].is_null() ? -1.0 : range["over_eur"].get<double>();
        const double upTo = range["up_to_eur"].is_null() ? 1e18 : range["up_to_eur"].get<double>();
        long long inRange = 0, centsInRange = 0;
        for (long long cents : wins)
            if ((over < 0.0 ? cents == 0 : cents > std::llround(over * 100.0)) && cents <= std::llround(upTo * 100.0)) {
                ++inRange;
                centsInRange += cents;
            }
        EXPECT_EQ(range["plays"], inRange) << range.dump();
        EXPECT_NEAR(range["paid_eur"].get<double>(), static_cast<double>(centsInRange) / 100.0, 0.005);
        counted += inRange;
    }
    EXPECT_EQ(counted, plays);
    const auto largest = std::max_element(wins.begin(), wins.end());
    EXPECT_NEAR(report["largest_win"]["eur"].get<double>(), static_cast<double>(*largest) / 100.0, 0.005);
    EXPECT_EQ(report["largest_win"]["play"], largest - wins.begin() + 1);

    // The returns of the 20,000-play cycles: the lowest and highest exactly, each quartile
    // in the tenth of a point the report gives.
    std::vector<double> cycles;
    for (std::size_t start = 0; start + 20000 <= wins.size(); start += 20000) {
        long long cents = 0;
        for (std::size_t play = start; play < start + 20000; ++play) cents += wins[play];
        cycles.push_back(100.0 * static_cast<double>(cents) / (20.0 * 20000.0));
    }
    std::sort(cycles.begin(), cycles.end());
    const Json& spread = report["cycle_returns"];
    EXPECT_EQ(spread["count"], cycles.size());
    EXPECT_NEAR(spread["lowest_percent"].get<double>(), cycles.front(), 1e-4);
    EXPECT_NEAR(spread["highest_percent"].get<double>(), cycles.back(), 1e-4);
    for (int q = 0; q < 3; ++q) {
        const auto at = static_cast<std::size_t>(std::ceil(0.25 * (q + 1) * static_cast<double>(cycles.size()))) - 1;
        const double tenth = spread["quartiles_percent"][q].get<double>();
        EXPECT_LE(tenth, cycles[at] + 1e-9) << q;
        EXPECT_LT(cycles[at], tenth + 0.1) << q;
    }

    // The players: each sits down with 4 euros at the play after the last one left, stakes
    // 0.20 a play and adds what the play paid, and leaves when less than a stake is left or
    // after 700 plays. The one still playing at the end is not counted.
    std::map<long long, long long> lengths;
    long long players = 0, doubled = 0, aheadAfter100 = 0;
    long long credit = budgetCents, played = 0;
    bool hasDoubled = false, ahead = false;
    for (long long cents : wins) {
        credit += cents - 20;
        ++played;
        hasDoubled = hasDoubled || credit >= 2 * budgetCents;
        if (played == 100) ahead = credit > budgetCents;
        if (credit < 20 || played == sessionPlays) {
            ++players;
            ++lengths[played];
            doubled += hasDoubled;
            aheadAfter100 += ahead;
            credit = budgetCents;
            played = 0;
            hasDoubled = ahead = false;
        }
    }
    const Json& seen = report["players"];
    ASSERT_EQ(seen["players"], players);
    Json expectedLengths = Json::array();
    for (const auto& [length, count] : lengths) expectedLengths.push_back({length, count});
    EXPECT_EQ(seen["lengths"], expectedLengths);
    std::vector<long long> each;
    for (const auto& [length, count] : lengths) each.insert(each.end(), count, length);
    EXPECT_EQ(seen["lasts_plays"][1], each[static_cast<std::size_t>(std::ceil(0.5 * players)) - 1]);
    EXPECT_NEAR(seen["lasts_minutes"][1].get<double>(),
                static_cast<double>(seen["lasts_plays"][1].get<long long>()) * FullSpinSeconds(0) / 60.0, 0.005);
    EXPECT_NEAR(seen["doubled_percent"].get<double>(), Percent(doubled, players), 1e-4);
    EXPECT_NEAR(seen["ahead_after_100_percent"].get<double>(), Percent(aheadAfter100, players), 1e-4);
    EXPECT_GT(players, 100);
    EXPECT_GT(doubled, 0);
}
