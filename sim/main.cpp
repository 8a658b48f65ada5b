// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-sim: plays the machine headless through the window's own handler sequences and
// reports what it returns; with --machines, a hall of machines on every core.

#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "machine/CMachine.h"
#include "machine/CValuesLock.h"
#include "machine/ValuesFile.h"
#include "sim/CHall.h"
#include "sim/CSimulator.h"
#include "sim/HallReport.h"
#include "sim/Report.h"
#include "sim/SimOptions.h"

namespace {

// Runs shorter than this finish before a bar would be worth drawing.
constexpr long long longRun = 2000000;
// What a shell reports for a program ended by Ctrl-C.
constexpr int interruptedStatus = 128 + SIGINT;

// Set by Ctrl-C; every machine reads it before each stake.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnInterrupt(int)
{
    interrupted.store(true, std::memory_order_relaxed);
}

void DrawProgress(long long done, long long total, void*)
{
    constexpr int width = 40;
    int filled = static_cast<int>(width * done / total);
    char bar[width + 1];
    for (int i = 0; i < width; ++i) bar[i] = i < filled ? '#' : '.';
    bar[width] = '\0';
    std::fprintf(stderr, "\r[%s] %3lld %%", bar, 100 * done / total);
    std::fflush(stderr);
}

int Cores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    bool help = false;
    char error[256];
    if (!ParseSimOptions(argc, argv, options, help, error, sizeof error)) {
        std::fprintf(stderr, "kavrim-sim: %s\n", error);
        return 2;
    }
    if (help) {
        std::fputs(simUsage, stdout);
        return 0;
    }

    // One machine saves to the file, so it keeps the file for the whole run, as the game
    // does. A hall only reads it and may read a file in use: a save replaces the file by a
    // rename, so what it reads is always a whole file.
    CValuesLock lock;
    if (options.valuesFile && options.machines == 1) {
        std::string why;
        const CValuesLock::Outcome taken = lock.Take(options.valuesFile, "kavrim-sim", &why);
        if (taken == CValuesLock::Outcome::InUse) {
            std::fprintf(stderr, "kavrim-sim: %s is in use by %s\n", options.valuesFile, lock.Holder().c_str());
            return 2;
        }
        if (taken == CValuesLock::Outcome::Impossible)
            std::fprintf(stderr, "kavrim-sim: %s: %s (played without a lock)\n", options.valuesFile, why.c_str());
    }

    CMachine start;
    if (options.valuesFile) {
        std::string why;
        if (LoadValues(start, options.valuesFile, &why) == ValuesLoad::Unusable) {
            std::fprintf(stderr, "kavrim-sim: %s: %s\n", options.valuesFile, why.c_str());
            return 1;
        }
        if (!start.VerifyValues())
            std::fprintf(stderr, "kavrim-sim: %s: Manipulación en valores internos (counters start from zero)\n",
                         options.valuesFile);
    }
    long long bankUnits = std::llround(options.bankEuros / 0.2);
    if (static_cast<long long>(start.totalPlays) + bankUnits + options.plays > INT_MAX ||
        static_cast<long long>(start.bankUnits) + bankUnits > INT_MAX) {
        std::fprintf(stderr,
                     "kavrim-sim: %lld plays from %d already counted%s go beyond the %d the machine's 32-bit "
                     "counters can count\n",
                     options.plays, start.totalPlays, bankUnits > 0 ? " and --bank" : "", INT_MAX);
        return 2;
    }
    // The bank is filled as if by earlier stakes, so the counters still add up.
    start.bankUnits += static_cast<int>(bankUnits);
    start.totalPlays += static_cast<int>(bankUnits);

    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND;  // a second Ctrl-C ends the program at once
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);

    const long long wanted = options.plays * options.machines;
    const bool progress = options.progress == 1 || (options.progress == -1 && wanted >= longRun && isatty(2));
    const int jobs = options.jobs > 0 ? options.jobs : Cores();
    auto began = std::chrono::steady_clock::now();
    auto tellSpeed = [&](long long plays) {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (progress)
            std::fprintf(stderr, "\r%-60s\rkavrim-sim: %lld plays in %.2f s, %.0f plays a second\n", "", plays, seconds,
                         plays / (seconds > 0 ? seconds : 1e-9));
    };

    if (options.machines == 1) {
        CMachine machine = start;
        CSimulator simulator(machine, options);
        simulator.StopWhen(&interrupted);
        bool ok = simulator.Run(options.plays, progress ? DrawProgress : nullptr, nullptr);
        simulator.Finish();
        tellSpeed(simulator.Stats().plays);
        if (!ok) {
            std::fprintf(stderr, "kavrim-sim: %s\n", simulator.Failure());
            return 1;
        }
        const bool partial = simulator.Stats().plays < options.plays;
        if (options.json)
            PrintJsonReport(stdout, options, simulator.Stats(), machine, partial);
        else
            PrintReport(stdout, options, simulator.Stats(), machine, partial);
        std::fflush(stdout);
        // Stopped or not, the machine stands between two plays: it is saved as it is.
        if (options.valuesFile && !SaveValues(machine, options.valuesFile)) {
            std::fprintf(stderr, "kavrim-sim: %s: could not be written\n", options.valuesFile);
            return 1;
        }
        return partial ? interruptedStatus : 0;
    }

    CHall hall(options, start);
    bool ok = hall.Run(jobs, &interrupted, progress ? DrawProgress : nullptr, nullptr);
    tellSpeed(hall.Totals().plays);
    if (!ok) {
        std::fprintf(stderr, "kavrim-sim: machine %lld (seed %u): %s\n", hall.FailedMachine(),
                     hall.Machines()[hall.FailedMachine()].seed, hall.Failure());
        return 1;
    }
    const bool partial = hall.Totals().plays < hall.PlaysWanted();
    if (options.json)
        PrintJsonHallReport(stdout, options, hall, partial);
    else
        PrintHallReport(stdout, options, hall, partial);
    std::fflush(stdout);
    return partial ? interruptedStatus : 0;
}
