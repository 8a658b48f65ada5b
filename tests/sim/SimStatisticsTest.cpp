// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine played for hundreds of thousands of plays from fixed seeds, measured against
// the odds it is built with. Tolerances are six standard errors or more: with a fixed seed
// the result never changes, and a sound machine stays far inside them on any seed.

#include <gtest/gtest.h>

#include <cmath>

#include "machine/CMachine.h"
#include "sim/CSimulator.h"
#include "sim/Report.h"

namespace {

// Six standard errors of a share p measured over n trials.
double Tolerance(double p, long long n)
{
    return 6.0 * std::sqrt(p * (1.0 - p) / static_cast<double>(n));
}

double Share(long long part, long long whole)
{
    return static_cast<double>(part) / static_cast<double>(whole);
}

// A bank of 200 million euros: no run of these lengths can bring it near a threshold, so
// every prize is affordable and the thresholds are those of a full bank.
void FillBank(CMachine& machine)
{
    machine.bankUnits = 1000000000;
    machine.totalPlays = 1000000000;
}

struct PolicyRun {
    CMachine machine;
    SimOptions options;
    CSimStats stats;

    void Play(long long plays)
    {
        CSimulator simulator(machine, options);
        ASSERT_TRUE(simulator.Run(plays)) << simulator.Failure();
        simulator.Finish();
        stats = simulator.Stats();
    }
};

}  // namespace

TEST(SimStatistics, FullBankDrawsPrizesInTheDesignedShares)
{
    PolicyRun run;
    FillBank(run.machine);
    run.options.seed = 20240611;
    run.options.spendBonus = false;
    run.Play(400000);
    const CSimStats& s = run.stats;
    ASSERT_EQ(s.basePlays, 400000);

    // 40 % of paid plays reach the threshold of 60.
    EXPECT_NEAR(Share(s.prizeDraws, s.basePlays), 0.40, Tolerance(0.40, s.basePlays));
    EXPECT_NEAR(s.expectedPrizeDraws / s.basePlays, 0.40, 1e-9);
    EXPECT_EQ(s.drawsNotAffordable, 0);

    for (int symbol = 0; symbol < baseSymbolCount; ++symbol) {
        double designed = designedDrawShare[symbol] / 100.0;
        EXPECT_NEAR(Share(s.drawnBySymbol[symbol], s.prizeDraws), designed, Tolerance(designed, s.prizeDraws))
            << "symbol " << symbol;
    }

    // 19 % of the drawn prizes (three bells are no prize) hide above the pay line.
    long long drawnPrizes = s.prizeDraws - s.drawnBySymbol[Bell];
    EXPECT_NEAR(Share(s.nudgePuzzles, drawnPrizes), 0.19, Tolerance(0.19, drawnPrizes));
    // The player sees every hidden line in reach: a puzzle's symbol always shows on two
    // reels at least, and the nudges always reach it.
    EXPECT_GT(Share(s.nudgePuzzlesSolved, s.nudgePuzzles), 0.9);
}

TEST(SimStatistics, FullBankUpperGamePassesItsThresholdAQuarterOfTheTime)
{
    PolicyRun run;
    FillBank(run.machine);
    run.options.seed = 77;
    run.options.gambleTo = 1000.0;  // every prize gambled until lost: bonus for the upper game
    run.Play(300000);
    const CSimStats& s = run.stats;
    ASSERT_GT(s.upperPlays, 20000);
    EXPECT_NEAR(Share(s.upperPasses, s.upperPlays), 0.25, Tolerance(0.25, s.upperPlays));
    EXPECT_NEAR(s.expectedUpperPasses / s.upperPlays, 0.25, 1e-9);
    EXPECT_EQ(s.bonusSpent, s.upperPlays);
    // Every feature and the megapot came up and paid.
    EXPECT_GT(s.megapots, 0);
    for (int f = 0; f < 3; ++f) EXPECT_GT(s.featureCents[f], 0) << "feature " << f;
}

// Whatever the player does, the machine's counters and the simulator's agree to the cent,
// and the counters add up.
TEST(SimStatistics, CountsAgreeWithTheMachineForEveryPolicy)
{
    struct Case {
        double gambleTo;
        HoldPolicy hold;
        NudgePolicy nudge;
        bool spendBonus;
        UpperPrizePolicy upperPrize;
    } cases[] = {
        {0.0, HoldPolicy::Pair, NudgePolicy::Smart, true, UpperPrizePolicy::Collect},
        {8.0, HoldPolicy::Best, NudgePolicy::None, true, UpperPrizePolicy::Exchange},
        {1000.0, HoldPolicy::None, NudgePolicy::Smart, false, UpperPrizePolicy::Collect},
    };
    for (const Case& c : cases) {
        PolicyRun run;
        run.options.gambleTo = c.gambleTo;
        run.options.hold = c.hold;
        run.options.nudge = c.nudge;
        run.options.spendBonus = c.spendBonus;
        run.options.upperPrize = c.upperPrize;
        run.Play(60000);
        const CSimStats& s = run.stats;
        const CMachine& m = run.machine;
        EXPECT_EQ(s.plays, 60000);
        EXPECT_EQ(m.totalPlays, s.plays);
        EXPECT_EQ(m.totalPlays, m.bankUnits + m.potUnits + m.paidUnits);
        EXPECT_EQ(std::llround(m.moneyPlayed * 100.0), 20 * s.plays);
        EXPECT_EQ(std::llround(m.moneyPaid * 100.0), s.paidCents);
        EXPECT_EQ(s.paidBaseCents + s.paidUpperCents, s.paidCents);
        // The run ends with the cycle under way finished and nothing left to pay.
        EXPECT_EQ(m.baseState, BaseIdle);
        EXPECT_EQ(m.upperState, UpperIdle);
        EXPECT_EQ(s.series.blocks, 12);
        EXPECT_EQ(s.cycles.blocks, 3);
        if (!c.spendBonus) {
            EXPECT_EQ(s.upperPlays, 0);
        }
        if (c.gambleTo == 0.0) {
            EXPECT_EQ(s.gambles, 0);
        }
    }
}
