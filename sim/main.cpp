// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-sim: plays the machine headless through the window's own handler sequences and
// reports what it returns; with --machines, a hall of machines on every core; with --shard,
// one shard of a hall, which `kavrim-sim merge` puts together again; `kavrim-sim compare`
// sets players side by side.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "machine/CMachine.h"
#include "machine/CValuesLock.h"
#include "machine/ValuesFile.h"
#include "sim/CHall.h"
#include "sim/Checkpoint.h"
#include "sim/Compare.h"
#include "sim/HallReport.h"
#include "sim/Merge.h"
#include "sim/ProgressBar.h"
#include "sim/Replay.h"
#include "sim/Report.h"
#include "sim/ReportOutputs.h"
#include "sim/ShardReport.h"
#include "sim/SimOptions.h"
#include "sim/StartMachine.h"

namespace {

// Set by Ctrl-C or SIGTERM (a batch system's stop), with the signal's number; the hall reads
// it between two plays.
std::atomic<bool> interrupted{false};
std::atomic<int> stopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

void OnStop(int signal)
{
    stopSignal.store(signal, std::memory_order_relaxed);
    interrupted.store(true, std::memory_order_relaxed);
}

// A second Ctrl-C ends the program at once; SIGTERM, which a batch system may send more than
// once, lets it write its checkpoint and report.
void HandleStops()
{
    struct sigaction action = {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "merge") == 0) return MergeCommand(argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "compare") == 0) return CompareCommand(argc - 1, argv + 1);

    SimOptions options;
    bool help = false, version = false;
    char error[256];
    if (!ParseSimOptions(argc, argv, options, help, version, error, sizeof error)) {
        return RefuseCommand("kavrim-sim", error);
    }
    if (help) {
        std::fputs(simUsage, stdout);
        return 0;
    }
    if (version) {
        PrintSimVersion();
        return 0;
    }
    if (options.replayFile) return ReplaySession(options.replayFile, options.trace, stdout, stderr);

    // One machine saves to the file, so it keeps the file for the whole run, as the game
    // does. A hall only reads it and may read a file in use: a save replaces the file by a
    // rename, so what it reads is always a whole file.
    const bool alone = options.machines == 1 && options.shards == 0;
    CValuesLock lock;
    if (options.valuesFile && alone) {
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
    std::string warning, why;
    switch (StartMachine(options, start, warning, why)) {
    case StartRead::Ready: break;
    case StartRead::Unusable: std::fprintf(stderr, "kavrim-sim: %s\n", why.c_str()); return 1;
    case StartRead::TooLong: std::fprintf(stderr, "kavrim-sim: %s\n", why.c_str()); return 2;
    }
    if (!warning.empty()) std::fprintf(stderr, "kavrim-sim: %s\n", warning.c_str());

    // A checkpoint of this very run is taken up; one of another run is refused, never played
    // over.
    const char* const checkpointFile = options.checkpointFile;
    Checkpoint checkpoint;
    bool resumed = false;
    if (checkpointFile) {
        switch (LoadCheckpoint(checkpointFile, checkpoint, why)) {
        case CheckpointLoad::Missing: break;
        case CheckpointLoad::Refused:
            std::fprintf(stderr, "kavrim-sim: %s: %s (remove it to play the run from its start)\n", checkpointFile,
                         why.c_str());
            return 2;
        case CheckpointLoad::Loaded:
            why = CheckpointDifference(checkpoint, options, start);
            if (!why.empty()) {
                std::fprintf(stderr, "kavrim-sim: %s keeps another run: %s\n", checkpointFile, why.c_str());
                return 2;
            }
            resumed = true;
            break;
        }
    }

    if (!PrepareFolders(options, why)) {
        std::fprintf(stderr, "kavrim-sim: %s\n", why.c_str());
        return 2;
    }

    HandleStops();
    CHall hall(options, start);
    if (options.recordFile) {
        auto writer = std::make_unique<CSessionWriter>();
        if (!writer->Open(options.recordFile)) {
            std::fprintf(stderr, "kavrim-sim: %s: %s\n", options.recordFile, writer->Failure().c_str());
            return 1;
        }
        hall.RecordInto(std::move(writer));
    }
    if (resumed) {
        hall.TakeUp(checkpoint.standing);
        std::fprintf(stderr, "kavrim-sim: going on from %s: %lld of %lld paid plays played\n", checkpointFile,
                     hall.PlaysDone(), hall.PlaysWanted());
    }
    bool saved = true;  // the last checkpoint asked for was written
    CHall::SaveFunction save;
    if (checkpointFile)
        save = [&](const CHall& standing) {
            saved = SaveCheckpoint(checkpointFile, CheckpointOf(options, start, standing), why);
            if (!saved) std::fprintf(stderr, "kavrim-sim: the checkpoint was not kept: %s\n", why.c_str());
        };

    CProgressBar bar(options, hall.PlaysWanted() - hall.PlaysDone());
    const long long playsBefore = hall.PlaysDone();
    const bool ok = hall.Run(Jobs(options), &interrupted, bar.Function(), &bar, save);
    bar.End(hall.PlaysDone() - playsBefore);
    if (!ok) {
        if (alone)
            std::fprintf(stderr, "kavrim-sim: %s\n", hall.Failure());
        else
            std::fprintf(stderr, "kavrim-sim: machine %lld (seed %u): %s\n", hall.FailedMachine(),
                         MachineSeed(options.seed, hall.FailedMachine()), hall.Failure());
        return 1;
    }

    const bool partial = hall.Totals().plays < hall.PlaysWanted();
    const auto print = [&](std::FILE* out, bool asJson) {
        if (alone && asJson)
            PrintJsonReport(out, options, hall.Totals(), hall.Alone(), partial);
        else if (alone)
            PrintReport(out, options, hall.Totals(), hall.Alone(), partial);
        else if (asJson && options.shards > 0)
            PrintJsonShardReport(out, ShardOf(options, start, hall, partial));
        else if (asJson)
            PrintJsonHallReport(out, options, hall.Figures(), partial);
        else
            PrintHallReport(out, options, hall.Figures(), partial);
    };
    if (!WriteReports(options.outputFile, options.json, options.jsonOutputFile, print, why)) {
        std::fprintf(stderr, "kavrim-sim: %s\n", why.c_str());
        return 1;
    }
    if (options.csvFolder || options.reportFolder) {
        const Json report = alone ? JsonReport(options, hall.Totals(), hall.Alone(), partial)
                                  : JsonHallReport(options, hall.Figures(), partial);
        if (!WriteFolders(options, {{PlayerName(options), options, hall.Figures()}}, report, why)) {
            std::fprintf(stderr, "kavrim-sim: %s\n", why.c_str());
            return 1;
        }
    }
    if (!hall.RecordingFailure().empty()) {
        std::fprintf(stderr, "kavrim-sim: %s: the session could not be kept whole: %s\n", options.recordFile,
                     hall.RecordingFailure().c_str());
        return 1;
    }
    if (partial && checkpointFile) {
        if (!saved) return 1;
        std::fprintf(stderr, "kavrim-sim: stopped; %s keeps the run, and the same command goes on from there\n",
                     checkpointFile);
    } else if (checkpointFile && std::remove(checkpointFile) != 0 && errno != ENOENT) {
        std::fprintf(stderr, "kavrim-sim: %s: %s\n", checkpointFile, std::strerror(errno));
    }
    // Stopped or not, the machine stands between two plays and is saved as it is, unless its
    // checkpoint keeps it for the rest of the run.
    if (options.valuesFile && alone && !(partial && checkpointFile)) {
        CMachine machine = hall.Alone();
        if (!SaveValues(machine, options.valuesFile)) {
            std::fprintf(stderr, "kavrim-sim: %s: could not be written\n", options.valuesFile);
            return 1;
        }
    }
    return partial ? 128 + stopSignal.load() : 0;
}
