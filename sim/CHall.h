// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "machine/CMachine.h"
#include "sim/CSimStats.h"
#include "sim/SimOptions.h"

// The seed of machine `index` of a hall played from `hallSeed`: machine 0 plays the hall's
// own seed, so a hall of one machine is the machine of that seed; the others are spread
// over the generator's whole range, so two halls of nearby seeds share no machine.
unsigned int MachineSeed(unsigned int hallSeed, long long index);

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
    bool relationHolds = true;
};

// Several machines, each played on one thread from its own seed and from the same start,
// on as many threads as asked. Whatever the threads, the totals are added up in the
// machines' order, so the hall's figures never depend on how many there were.
class CHall {
public:
    // Every machine starts as a copy of start.
    CHall(const SimOptions& options, const CMachine& start);

    // Called on the calling thread about ten times a second with the paid plays of the
    // whole hall, while the machines play on their own threads.
    using ProgressFunction = void (*)(long long done, long long total, void* context);

    // Plays every machine for options.plays paid plays on `jobs` threads (at least one).
    // Once *stop is set every machine ends at its next play boundary and machines not yet
    // begun are not played. False when a machine stopped answering (Failure tells which).
    bool Run(int jobs, const std::atomic<bool>* stop, ProgressFunction progress = nullptr, void* context = nullptr);

    // The paid plays of the whole hall so far; safe to read while Run plays.
    long long PlaysDone() const { return playsDone.load(std::memory_order_relaxed); }
    long long PlaysWanted() const { return options.plays * static_cast<long long>(machines.size()); }

    const CSimStats& Totals() const { return totals; }
    const std::vector<MachineSummary>& Machines() const { return machines; }
    // The machines' final counters added up.
    long long totalPlays = 0, bankUnits = 0, potUnits = 0, paidUnits = 0, bonus = 0, megapot = 0;
    const char* Failure() const { return failure; }
    long long FailedMachine() const { return failedMachine; }

private:
    void Work(const std::atomic<bool>* stop);
    void PlayMachine(long long index, const std::atomic<bool>* stop);
    void Done(long long index, const CSimStats& stats, const CMachine& machine);

    const SimOptions& options;
    const CMachine& start;
    std::vector<MachineSummary> machines;
    std::atomic<long long> nextMachine{0};
    std::atomic<long long> playsDone{0};

    std::mutex doneLock;                     // guards everything below
    std::map<long long, CSimStats> waiting;  // finished before a machine ahead of them
    long long nextToAdd = 0;
    CSimStats totals;
    const char* failure = nullptr;
    long long failedMachine = -1;
    int threadsDone = 0;
    std::condition_variable threadDone;
};
