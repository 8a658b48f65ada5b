// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the simulator plays the real handler sequences, and that its memory stays flat.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "sim/CSilentPresentation.h"
#include "sim/CSimulator.h"

namespace {

constexpr long long playsPerIteration = 10000;

double MaxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void RunPolicy(benchmark::State& state, const SimOptions& options)
{
    CMachine machine;
    CSimulator simulator(machine, options);
    double rssBefore = 0.0;
    for (auto _ : state) {
        if (machine.totalPlays > 2000000000 - 2 * playsPerIteration) state.SkipWithError("counters full");
        simulator.Run(playsPerIteration);
        if (rssBefore == 0.0) rssBefore = MaxResidentKilobytes();
    }
    state.SetItemsProcessed(simulator.Stats().plays);
    // Grows only if counting a play allocated: it must stay at 0.
    state.counters["rss_growth_kB"] = MaxResidentKilobytes() - rssBefore;
}

// Paid base plays, every prize collected at once, the bonus kept: the player the machine
// meets most.
void BM_CollectAlways(benchmark::State& state)
{
    SimOptions options;
    options.spendBonus = false;
    RunPolicy(state, options);
}
BENCHMARK(BM_CollectAlways)->Unit(benchmark::kMillisecond);

// The default player: the bonus played on the upper game, its features run for five ticks.
void BM_DefaultPlayer(benchmark::State& state)
{
    SimOptions options;
    RunPolicy(state, options);
}
BENCHMARK(BM_DefaultPlayer)->Unit(benchmark::kMillisecond);

// The handlers alone, pressed blindly (Play, then Collect): what the simulator's own
// counting adds is the difference to BM_CollectAlways.
void BM_HandlersOnly(benchmark::State& state)
{
    CMachine machine;
    CSilentPresentation presentation;
    int reelSpeed = 4;
    CKavrimGame game(machine, reelSpeed, presentation, DisplaySet{});
    const int playsBefore = machine.totalPlays;
    for (auto _ : state) {
        for (long long i = 0; i < playsPerIteration; ++i) {
            game.OnPlay();
            if (machine.baseState != BaseIdle) game.OnCollect();
        }
        if (machine.totalPlays > 2000000000 - 2 * playsPerIteration) state.SkipWithError("counters full");
    }
    // A blind press may judge nudges or play a held spin: count only the paid plays.
    state.SetItemsProcessed(machine.totalPlays - playsBefore);
}
BENCHMARK(BM_HandlersOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
