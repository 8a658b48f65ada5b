// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CHall.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "sim/CSimulator.h"
#include "sim/Report.h"

unsigned int MachineSeed(unsigned int hallSeed, long long index)
{
    if (index == 0) return hallSeed;
    // The finaliser of splitmix64 over the hall's seed and the machine's index.
    std::uint64_t z = (static_cast<std::uint64_t>(hallSeed) << 32) + static_cast<std::uint64_t>(index);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<unsigned int>(z >> 32);
}

MachineRange ShardRange(long long machines, long long shard, long long shards)
{
    const long long first = shard * machines / shards;
    return {first, (shard + 1) * machines / shards - first};
}

MachineCounters MachineCounters::Of(const CMachine& m)
{
    return {m.totalPlays, m.bankUnits, m.potUnits, m.paidUnits, m.bonus, m.megapot};
}

CMachine MachineCounters::Machine() const
{
    CMachine m;
    m.totalPlays = totalPlays;
    m.bankUnits = bankUnits;
    m.potUnits = potUnits;
    m.paidUnits = paidUnits;
    m.bonus = bonus;
    m.megapot = megapot;
    return m;
}

MachineSummary Summarize(unsigned int seed, const CSimStats& stats, const MachineCounters& counters)
{
    MachineSummary summary;
    summary.seed = seed;
    summary.plays = stats.plays;
    summary.paidCents = stats.paidCents;
    summary.cycles = stats.cycles.blocks;
    summary.cyclesPassing = stats.cycles.passing;
    summary.worstCyclePercent = stats.cycles.worstPercent;
    summary.series = stats.series.blocks;
    summary.seriesPassing = stats.series.passing;
    summary.relationHolds = counters.Machine().RelationHolds();
    summary.counters = counters;
    return summary;
}

CHall::CHall(const SimOptions& options, const CMachine& start) : options(options), start(start)
{
    const MachineRange range = options.shards > 0 ? ShardRange(options.machines, options.shard, options.shards)
                                                  : MachineRange{0, options.machines};
    figures.firstMachine = range.first;
    figures.machines.resize(static_cast<std::size_t>(range.count));
    for (std::size_t i = 0; i < figures.machines.size(); ++i)
        figures.machines[i].seed = MachineSeed(options.seed, range.first + static_cast<long long>(i));
    if (options.shards > 0) machineStats.resize(figures.machines.size());
}

bool CHall::Run(int jobs, const std::atomic<bool>* stop, ProgressFunction progress, void* context)
{
    const long long count = static_cast<long long>(figures.machines.size());
    const int threads = static_cast<int>(jobs < count ? jobs : count);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([this, stop] {
            Work(stop);
            std::lock_guard<std::mutex> hold(doneLock);
            ++threadsDone;
            threadDone.notify_all();
        });
    {
        std::unique_lock<std::mutex> hold(doneLock);
        while (threadsDone < threads) {
            threadDone.wait_for(hold, std::chrono::milliseconds(100));
            if (progress) {
                hold.unlock();
                progress(PlaysDone(), PlaysWanted(), context);
                hold.lock();
            }
        }
    }
    for (auto& worker : workers) worker.join();
    return failure == nullptr;
}

void CHall::Work(const std::atomic<bool>* stop)
{
    while (true) {
        const long long index = nextMachine.fetch_add(1);
        if (index >= static_cast<long long>(figures.machines.size())) return;
        PlayMachine(index, stop);
    }
}

void CHall::PlayMachine(long long index, const std::atomic<bool>* stop)
{
    // A machine not begun before the stop is left unplayed, but still added in its turn.
    CMachine machine = start;
    SimOptions own = options;
    own.seed = figures.machines[index].seed;
    CSimulator simulator(machine, own);
    simulator.StopWhen(stop);
    bool ok = true;
    if (!(stop && stop->load(std::memory_order_relaxed))) {
        auto counted = [](long long, long long, void* context) {
            static_cast<CHall*>(context)->playsDone.fetch_add(CSimulator::progressStride, std::memory_order_relaxed);
        };
        ok = simulator.Run(options.plays, counted, this);
        playsDone.fetch_add(simulator.Stats().plays % CSimulator::progressStride, std::memory_order_relaxed);
    }
    simulator.Finish();
    if (!ok) {
        std::lock_guard<std::mutex> hold(doneLock);
        if (!failure || index < failedMachine) {
            failure = simulator.Failure();
            failedMachine = index;
        }
    }
    Done(index, simulator.Stats(), machine);
}

void CHall::Done(long long index, const CSimStats& stats, const CMachine& machine)
{
    figures.machines[index] = Summarize(figures.machines[index].seed, stats, MachineCounters::Of(machine));
    if (!machineStats.empty()) machineStats[index] = stats;

    std::lock_guard<std::mutex> hold(doneLock);
    // The totals take the machines in their order, whichever thread finished first: the
    // sums of doubles then come out the same to the last bit.
    if (index != nextToAdd) {
        waiting.emplace(index, stats);
        return;
    }
    figures.totals.Add(stats);
    ++nextToAdd;
    for (auto next = waiting.find(nextToAdd); next != waiting.end(); next = waiting.find(nextToAdd)) {
        figures.totals.Add(next->second);
        waiting.erase(next);
        ++nextToAdd;
    }
}
