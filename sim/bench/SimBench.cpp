// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the simulator plays the real handler sequences, how close a play comes to the
// random draws it needs, how a hall scales over threads, and that memory stays flat.
//
//   sim_bench                                  every figure (the hall of 16 x 10 million
//                                              plays takes a while)
//   sim_bench --benchmark_filter=-Hall         one core only

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/CKavrimGame.h"
#include "game/CSilentPresentation.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "sim/CHall.h"
#include "sim/CSimulator.h"

namespace {

constexpr long long playsPerIteration = 10000;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The draws taken from `from` to `to`: Roll stepped until it gets there.
long long DrawsBetween(unsigned int from, unsigned int to)
{
    const unsigned int saved = RollState();
    SetRollState(from);
    long long draws = 0;
    while (RollState() != to) {
        benchmark::DoNotOptimize(Roll(9));
        ++draws;
    }
    SetRollState(saved);
    return draws;
}

// The floor of a play: only its random draws, as many as the simulator took, one of 100 and
// the rest of 9 as a plain losing play takes them, with nothing done with them. Plays a
// second of CPU time.
double BareDrawPlaysPerSecond(double drawsPerPlay, long long plays)
{
    const long long draws = std::llround(drawsPerPlay * static_cast<double>(plays));
    const double start = ThreadSeconds();
    int sink = 0;
    long long done = 0;
    for (long long play = 0; play < plays; ++play) {
        sink += Roll(100);
        const long long until = (play + 1) * draws / plays;
        for (++done; done < until; ++done) sink += Roll(9);
    }
    benchmark::DoNotOptimize(sink);
    return static_cast<double>(plays) / (ThreadSeconds() - start);
}

// The resident memory now, in kB.
long long ResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kilobytes = std::atoll(line + 6);
    std::fclose(status);
    return kilobytes;
}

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
// meets most. Beside the plays a second it gives the random draws a play took and the
// plays a second of those draws alone, and the ratio of the two: how far a play is from
// its floor.
void BM_CollectAlways(benchmark::State& state)
{
    SimOptions options;
    options.spendBonus = false;
    CMachine machine;
    CSimulator simulator(machine, options);
    const unsigned int firstState = RollState();
    double seconds = 0.0;
    for (auto _ : state) {
        if (machine.totalPlays > 2000000000 - 2 * playsPerIteration) state.SkipWithError("counters full");
        const double start = ThreadSeconds();
        simulator.Run(playsPerIteration);
        seconds += ThreadSeconds() - start;
    }
    const long long plays = simulator.Stats().plays;
    state.SetItemsProcessed(plays);
    const double drawsPerPlay = static_cast<double>(DrawsBetween(firstState, RollState())) / static_cast<double>(plays);
    const double playsPerSecond = static_cast<double>(plays) / seconds;
    const double bare = BareDrawPlaysPerSecond(drawsPerPlay, plays);
    state.counters["plays_per_s"] = playsPerSecond;
    state.counters["draws_per_play"] = drawsPerPlay;
    state.counters["bare_draws_plays_per_s"] = bare;
    state.counters["play_vs_draws"] = bare / playsPerSecond;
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

// A hall of four machines of two million plays on 1 and on 2 threads, in wall time: the
// speed-up is the ratio of the two plays a second.
void BM_Hall(benchmark::State& state)
{
    SimOptions options;
    options.spendBonus = false;
    options.machines = 4;
    options.plays = 2000000;
    const CMachine start;
    long long plays = 0;
    for (auto _ : state) {
        CHall hall(options, start);
        hall.Run(static_cast<int>(state.range(0)), nullptr);
        plays += hall.Totals().plays;
    }
    state.SetItemsProcessed(plays);
}
BENCHMARK(BM_Hall)->ArgName("jobs")->Arg(1)->Arg(2)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// Memory over a hall of 16 machines on every core, 1 million and 10 million plays each:
// the resident memory, sampled while the machines play, must not grow with the plays.
long long peakResident = 0;

void SampleResident(long long, long long, void*)
{
    const long long now = ResidentKilobytes();
    if (now > peakResident) peakResident = now;
}

void BM_HallMemory(benchmark::State& state)
{
    SimOptions options;
    options.machines = 16;
    options.plays = state.range(0);
    const CMachine start;
    const long long before = ResidentKilobytes();
    long long plays = 0;
    for (auto _ : state) {
        peakResident = before;
        CHall hall(options, start);
        hall.Run(2, nullptr, SampleResident, nullptr);
        plays += hall.Totals().plays;
    }
    state.SetItemsProcessed(plays);
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_peak_kB"] = static_cast<double>(peakResident);
}
BENCHMARK(BM_HallMemory)
    ->ArgName("plays")
    ->Arg(1000000)
    ->Arg(10000000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
