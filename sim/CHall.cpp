// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CHall.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "sim/CSimulator.h"
#include "sim/Report.h"

// Depends on nothing but the hall's seed and the machine's place in the whole hall, so a machine
// gets the same seed whichever shard or thread plays it. Machine 0 keeps the hall's own seed.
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

// Each shard ends where the next begins, so none is skipped or played twice, and the sizes differ
// by at most one. Ten machines in three shards start at 0, 3 and 6 and count 3, 3 and 4. Shards
// are numbered from 0.
MachineRange ShardRange(long long machines, long long shard, long long shards)
{
    const long long first = shard * machines / shards;
    return {first, (shard + 1) * machines / shards - first};
}

MachineCounters MachineCounters::Of(const CMachine& m)
{
    return {m.totalPlays, m.bankUnits, m.potUnits, m.paidUnits, m.bonus, m.megapot};
}

// The inverse of Of for these six counters; the rest of the machine stays as a default one has it.
// Summarize uses it to check the relation from the counters alone.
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
    summary.winCentsSquares = stats.playWins.centsSquares;
    summary.largestWinCents = stats.playWins.largestCents;
    summary.largestWinPlay = stats.playWins.largestPlay;
    summary.relationHolds = counters.Machine().RelationHolds();
    summary.counters = counters;
    return summary;
}

CHall::CHall(const SimOptions& options, const CMachine& start) : options(options), start(start), alone(start)
{
    // Without shards the range is the whole hall. Inside the class machines are indexed from 0
    // within this range; firstMachine turns that into the place in the hall.
    const MachineRange range = options.shards > 0 ? ShardRange(options.machines, options.shard, options.shards)
                                                  : MachineRange{0, options.machines};
    figures.firstMachine = range.first;
    figures.machines.resize(static_cast<std::size_t>(range.count));
    for (std::size_t i = 0; i < figures.machines.size(); ++i)
        figures.machines[i].seed = MachineSeed(options.seed, range.first + static_cast<long long>(i));
    // Full statistics per machine are kept only for a shard or a checkpoint. Done takes an empty
    // vector to mean they are not wanted, and Standing needs them for the played machines.
    if (options.shards > 0 || options.checkpointFile) machineStats.resize(figures.machines.size());
    if (options.keepTrails) figures.cycleTrails.resize(figures.machines.size());
    stages.assign(figures.machines.size(), Stage::New);
}

// Restores a saved standing, and belongs before Run. Played machines go through Done as if just
// finished, so the totals build up in the usual order and Work passes over them; stopped ones wait
// for PlayMachine to resume them. Their plays count as progress already made.
void CHall::TakeUp(const HallStanding& standing)
{
    for (const PlayedMachine& machine : standing.played) {
        const long long index = machine.index - figures.firstMachine;
        Done(index, machine.stats, machine.counters);
        playsDone += machine.stats.plays;
    }
    for (const StoppedMachine& machine : standing.stopped) {
        const long long index = machine.index - figures.firstMachine;
        stages[index] = Stage::Stopped;
        stopped[index] = machine;
        playsDone += machine.run.stats.plays;
    }
}

// Takes no lock: during a run it relies on being called from save, when every worker is parked or
// finished. Machines not yet begun appear in neither list.
HallStanding CHall::Standing() const
{
    HallStanding standing;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const long long index = figures.firstMachine + static_cast<long long>(i);
        if (stages[i] == Stage::Played)
            standing.played.push_back(
                {index, figures.machines[i].seed, figures.machines[i].counters, machineStats.at(i)});
        else if (stages[i] == Stage::Stopped)
            standing.stopped.push_back(stopped.at(static_cast<long long>(i)));
    }
    return standing;
}

// Starts the workers, then watches over them from the calling thread. To save or stop, it raises
// halt, waits until each worker has parked or finished, calls save, and releases them by a new
// generation. After a stop they are released with ending set, so they wind up instead of playing
// on.
bool CHall::Run(int jobs, const std::atomic<bool>* stop, ProgressFunction progress, void* context,
                const SaveFunction& save)
{
    const long long count = static_cast<long long>(figures.machines.size());
    const int threads = static_cast<int>(jobs < count ? jobs : count);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([this] {
            Work();
            std::lock_guard<std::mutex> hold(doneLock);
            ++threadsDone;
            threadDone.notify_all();
        });
    using Clock = std::chrono::steady_clock;
    const auto every =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.checkpointSeconds));
    auto nextSave = Clock::now() + every;
    {
        std::unique_lock<std::mutex> hold(doneLock);
        while (threadsDone < threads) {
            // The time limit matters as much as the notice: the stop flag, the budget, the save
            // time and the progress are looked at here, and none of them wakes this wait.
            threadDone.wait_for(hold, std::chrono::milliseconds(100));
            if (progress) {
                // Released during the callback, so that a slow one does not hold up workers that
                // need the lock to finish a machine or park.
                hold.unlock();
                progress(PlaysDone(), PlaysWanted(), context);
                hold.lock();
            }
            const bool stopping = (stop && stop->load(std::memory_order_relaxed)) || budget.load() == 0;
            if (!ending && (stopping || (save && Clock::now() >= nextSave))) halt = true;
            // A machine that stands between two plays waits for the rest; once none plays,
            // the hall is saved and goes on, or ends. A hall whose machines have all played
            // needs no saving.
            if (!halt || parked == 0 || parked + threadsDone < threads) continue;
            if (save) {
                hold.unlock();
                save(*this);
                hold.lock();
            }
            nextSave = Clock::now() + every;
            // Set before the workers wake, since it is the first thing PlayMachine checks after
            // Park; it also keeps halt from being raised again.
            if (stopping) ending = true;
            halt = false;
            parked = 0;
            ++generation;
            goOn.notify_all();
        }
    }
    for (auto& worker : workers) worker.join();
    return failure == nullptr;
}

void CHall::Park(std::unique_lock<std::mutex>& hold)
{
    ++parked;
    threadDone.notify_all();
    const long long now = generation;
    // Waiting for a change of generation, not for halt to fall, withstands spurious wake-ups and
    // lets a slow waker go on even if halt has been raised again meanwhile.
    goOn.wait(hold, [&] { return generation != now; });
}

// Takes up to wanted plays from the shared budget in one atomic step. A failed exchange reloads
// left, so the share is worked out anew. With 500 left and 800 wanted it returns 500 and leaves 0,
// which Run reads as a reason to stop.
long long CHall::Allowed(long long wanted)
{
    long long left = budget.load();
    while (!budget.compare_exchange_weak(left, left - (wanted < left ? wanted : left))) {
    }
    return wanted < left ? wanted : left;
}

void CHall::Work()
{
    while (true) {
        {
            std::unique_lock<std::mutex> hold(doneLock);
            // A thread between two machines parks here before it claims an index, so Run need not
            // wait for it to begin another.
            if (halt && !ending) Park(hold);
        }
        const long long index = nextMachine.fetch_add(1);
        if (index >= static_cast<long long>(figures.machines.size())) return;
        if (stages[index] != Stage::Played) PlayMachine(index);
    }
}

// Plays one machine from its start, or from where it stopped, until its plays are done, it fails
// or the run ends. Each pass of the loop is one stretch between halts. Whatever the outcome it
// ends in Done, because the totals cannot move past an index that never arrives there.
void CHall::PlayMachine(long long index)
{
    CMachine machine = start;
    SimOptions own = options;
    own.seed = figures.machines[index].seed;
    CSimulator simulator(machine, own);
    if (stages[index] == Stage::Stopped) {
        // Other threads may be adding to or erasing from the map at this moment.
        std::lock_guard<std::mutex> hold(doneLock);
        const StoppedMachine& was = stopped.at(index);
        // All but what only the window shows, which the game set for a machine nobody sees.
        const bool messageShown = machine.messageShown;
        machine = was.machine;
        machine.messageShown = messageShown;
        simulator.Resume(was.run);
    }
    if (recordInto) simulator.RecordInto(std::move(recordInto));
    simulator.StopWhen(&halt);
    // The plays are counted into the hall's progress a stride at a time as they are played.
    struct Counted {
        CHall* hall;
        long long plays;
    } counted{this, 0};
    auto count = [](long long, long long, void* context) {
        auto* c = static_cast<Counted*>(context);
        c->hall->playsDone.fetch_add(CSimulator::progressStride, std::memory_order_relaxed);
        c->plays += CSimulator::progressStride;
    };
    bool ok = true;
    // A machine not begun before the run ends is left unplayed, but still added in its turn;
    // one stopped on the way is added with the plays it made, and stays stopped for its
    // checkpoint.
    while (!ending) {
        const long long before = simulator.Stats().plays;
        const long long allowed = Allowed(options.plays - before);
        counted.plays = 0;
        if (allowed > 0) ok = simulator.Run(allowed, count, &counted);
        // Adds the plays that filled no whole stride. If the stride were 1000, a stretch of 2500
        // would count 2000 in the callback and 500 here.
        playsDone.fetch_add(simulator.Stats().plays - before - counted.plays, std::memory_order_relaxed);
        if (!ok || simulator.Stats().plays >= options.plays) break;
        // The stage and the saved state change under the same lock that Park then counts the
        // worker in, so a save finds both complete. With no budget left a machine comes straight
        // here without playing.
        std::unique_lock<std::mutex> hold(doneLock);
        stages[index] = Stage::Stopped;
        stopped[index] = {figures.firstMachine + index, machine, simulator.Save()};
        Park(hold);
    }
    simulator.Finish();
    if (figures.machines.size() == 1) recordingFailure = simulator.EndRecording();
    if (!ok) {
        std::lock_guard<std::mutex> hold(doneLock);
        // Keeps the failure of the lowest index among those that failed, not of whichever thread
        // came first.
        if (!failure || index < failedMachine) {
            failure = simulator.Failure();
            failedMachine = index;
        }
    }
    if (figures.machines.size() == 1) alone = machine;
    Done(index, simulator.Stats(), MachineCounters::Of(machine));
}

void CHall::Done(long long index, const CSimStats& stats, const MachineCounters& counters)
{
    std::lock_guard<std::mutex> hold(doneLock);
    figures.machines[index] = Summarize(figures.machines[index].seed, stats, counters);
    if (!machineStats.empty()) machineStats[index] = stats;
    if (!figures.cycleTrails.empty()) figures.cycleTrails[index] = stats.cycles.trail;
    stages[index] = Stage::Played;
    stopped.erase(index);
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
