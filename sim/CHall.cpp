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

CHall::CHall(const SimOptions& options, const CMachine& start) : options(options), start(start)
{
    machines.resize(static_cast<std::size_t>(options.machines));
    for (std::size_t i = 0; i < machines.size(); ++i) machines[i].seed = MachineSeed(options.seed, i);
}

bool CHall::Run(int jobs, const std::atomic<bool>* stop, ProgressFunction progress, void* context)
{
    const long long count = static_cast<long long>(machines.size());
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
        if (index >= static_cast<long long>(machines.size())) return;
        PlayMachine(index, stop);
    }
}

void CHall::PlayMachine(long long index, const std::atomic<bool>* stop)
{
    // A machine not begun before the stop is left unplayed, but still added in its turn.
    CMachine machine = start;
    SimOptions own = options;
    own.seed = machines[index].seed;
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
    MachineSummary& summary = machines[index];
    summary.plays = stats.plays;
    summary.paidCents = stats.paidCents;
    summary.cycles = stats.cycles.blocks;
    summary.cyclesPassing = stats.cycles.passing;
    summary.worstCyclePercent = stats.cycles.worstPercent;
    summary.series = stats.series.blocks;
    summary.seriesPassing = stats.series.passing;
    summary.relationHolds = machine.RelationHolds();

    std::lock_guard<std::mutex> hold(doneLock);
    totalPlays += machine.totalPlays;
    bankUnits += machine.bankUnits;
    potUnits += machine.potUnits;
    paidUnits += machine.paidUnits;
    bonus += machine.bonus;
    megapot += machine.megapot;
    // The totals take the machines in their order, whichever thread finished first: the
    // sums of doubles then come out the same to the last bit.
    if (index != nextToAdd) {
        waiting.emplace(index, stats);
        return;
    }
    totals.Add(stats);
    ++nextToAdd;
    for (auto next = waiting.find(nextToAdd); next != waiting.end(); next = waiting.find(nextToAdd)) {
        totals.Add(next->second);
        waiting.erase(next);
        ++nextToAdd;
    }
}
