// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "machine/CMachine.h"
#include "sim/CSimStats.h"
#include "sim/CSimulator.h"
#include "sim/SimOptions.h"

// The seed of machine `index` of a hall played from `hallSeed`: machine 0 plays the hall's
// own seed, so a hall of one machine is the machine of that seed; the others are spread
// over the generator's whole range, so two halls of nearby seeds share no machine.
unsigned int MachineSeed(unsigned int hallSeed, long long index);

// Shard `shard` of a hall cut into `shards`: a contiguous range of its machine indexes.
// The shards 0 to shards - 1 cover the hall's machines once each, in order.
struct MachineRange {
    long long first = 0;
    long long count = 0;
};
MachineRange ShardRange(long long machines, long long shard, long long shards);

// A machine's final counters, the persisted six.
struct MachineCounters {
    int totalPlays = 0, bankUnits = 0, potUnits = 0, paidUnits = 0, bonus = 0, megapot = 0;

    static MachineCounters Of(const CMachine& machine);
    // A machine holding these counters (the rest as a new one), to judge or print them.
    CMachine Machine() const;
};

// What the report keeps of each machine of a hall.
struct MachineSummary {
    unsigned int seed = 0;
    long long plays = 0;
    long long paidCents = 0;
    long long cycles = 0;  // 20,000-play cycles judged, and how many returned enough
    long long cyclesPassing = 0;
    double worstCyclePercent = 0.0;
    long long series = 0;  // 5,000-play series judged, and how many returned enough
    long long seriesPassing = 0;
    double winCentsSquares = 0.0;  // each play's win squared, for its spread
    long long largestWinCents = 0;
    long long largestWinPlay = 0;
    bool relationHolds = true;
    MachineCounters counters;
};

// The summary of a machine that played from `seed`, finished with these figures and
// counters.
MachineSummary Summarize(unsigned int seed, const CSimStats& stats, const MachineCounters& counters);

// A machine that has played its plays (or, in a partial report, all it played): its index in
// the hall, its seed, its final counters and every figure of its run.
struct PlayedMachine {
    long long index = 0;
    unsigned int seed = 0;
    MachineCounters counters;
    CSimStats stats;
};

// A machine stopped between two plays, and all its run holds: what it takes to play it on.
struct StoppedMachine {
    long long index = 0;
    CMachine machine;
    CSimulator::Resumable run;
};

// Where a hall stands while every machine is between two plays: the machines that have
// played all their plays and those stopped on the way, each in the hall's order. The others
// have not begun. What a checkpoint keeps.
struct HallStanding {
    std::vector<PlayedMachine> played;
    std::vector<StoppedMachine> stopped;
};

// What a hall's report is made from: its machines in order, from firstMachine on (0 but in
// a shard), and their figures added up in that order.
struct HallFigures {
    long long firstMachine = 0;
    std::vector<MachineSummary> machines;
    CSimStats totals;
    // With options.keepTrails, what each machine paid in each of its cycles, in cents, in
    // turn: the running returns of the page and the cycles of the CSV files.
    std::vector<std::vector<long long>> cycleTrails;
};

// Several machines, each played on one thread from its own seed and from the same start,
// on as many threads as asked. Whatever the threads, the totals are added up in the
// machines' order, so the hall's figures never depend on how many there were. With
// options.shards set, only that shard's machines play, and each keeps its whole figures
// for the shard report; so it does with options.checkpointFile, for the checkpoint. With
// options.keepTrails, each machine's cycles are kept in turn.
class CHall {
public:
    // Every machine starts as a copy of start.
    CHall(const SimOptions& options, const CMachine& start);

    // Takes up the run where a checkpoint left it, before Run: the machines played stay as
    // they were, those stopped play on from where they stood.
    void TakeUp(const HallStanding& standing);
    // A hall of one machine, new, records its plays into this open session file, before
    // Run; why the file could not be written whole is RecordingFailure() once Run is over.
    void RecordInto(std::unique_ptr<CSessionWriter> writer) { recordInto = std::move(writer); }
    const std::string& RecordingFailure() const { return recordingFailure; }

    // Called on the calling thread about ten times a second with the paid plays of the
    // whole hall, while the machines play on their own threads.
    using ProgressFunction = void (*)(long long done, long long total, void* context);
    // Called on the calling thread with every machine between two plays, every
    // options.checkpointSeconds of playing and once at a stop: Standing() is then whole.
    using SaveFunction = std::function<void(const CHall& hall)>;

    // Plays every machine for options.plays paid plays on `jobs` threads (at least one).
    // Once *stop is set every machine ends at its next play boundary, `save` is called, and
    // machines not yet begun are not played. False when a machine stopped answering
    // (Failure tells which).
    bool Run(int jobs, const std::atomic<bool>* stop, ProgressFunction progress = nullptr, void* context = nullptr,
             const SaveFunction& save = nullptr);
    // Ends the run as a stop would once `plays` more paid plays have been staked in it. With
    // one job the machines play in their order, so the hall stops at that very play: how the
    // tests stop a hall where they choose.
    void StopAfter(long long plays) { budget = plays; }

    // Where the machines stand; whole while `save` runs and once Run has returned from a stop.
    HallStanding Standing() const;

    // The paid plays of the whole hall so far; safe to read while Run plays.
    long long PlaysDone() const { return playsDone.load(std::memory_order_relaxed); }
    long long PlaysWanted() const { return options.plays * static_cast<long long>(figures.machines.size()); }

    const HallFigures& Figures() const { return figures; }
    const CSimStats& Totals() const { return figures.totals; }
    const std::vector<MachineSummary>& Machines() const { return figures.machines; }
    // Each machine's whole figures, in a shard or with a checkpoint only (empty otherwise).
    const std::vector<CSimStats>& MachineStats() const { return machineStats; }
    // The machine of a hall of one as its run left it, for its values file.
    const CMachine& Alone() const { return alone; }
    const char* Failure() const { return failure; }
    // The hall's index of the machine that failed.
    long long FailedMachine() const { return figures.firstMachine + failedMachine; }

private:
    enum class Stage : char { New, Stopped, Played };

    void Work();
    void PlayMachine(long long index);
    // Waits, with every machine between two plays, until the run goes on or ends; the lock
    // is held.
    void Park(std::unique_lock<std::mutex>& hold);
    // Plays of `wanted` that the budget of StopAfter allows.
    long long Allowed(long long wanted);
    void Done(long long index, const CSimStats& stats, const MachineCounters& counters);

    const SimOptions& options;
    const CMachine& start;
    HallFigures figures;  // machines indexed from 0 here, from figures.firstMachine in the hall
    std::vector<CSimStats> machineStats;
    CMachine alone;
    std::unique_ptr<CSessionWriter> recordInto;
    std::string recordingFailure;
    std::atomic<long long> nextMachine{0};
    std::atomic<long long> playsDone{0};
    std::atomic<long long> budget{LLONG_MAX};
    // Set to bring every machine to a stop between two plays: each reads it before a stake.
    std::atomic<bool> halt{false};
    std::atomic<bool> ending{false};  // the run ends: stopped machines stay as they stand

    std::mutex doneLock;  // guards everything below
    std::vector<Stage> stages;
    std::map<long long, StoppedMachine> stopped;
    std::map<long long, CSimStats> waiting;  // finished before a machine ahead of them
    long long nextToAdd = 0;
    const char* failure = nullptr;
    long long failedMachine = -1;
    int threadsDone = 0;
    int parked = 0;
    long long generation = 0;  // counts the times parked machines went on
    std::condition_variable threadDone;
    std::condition_variable goOn;
};
