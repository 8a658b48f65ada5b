// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Compare.h"

#include <cstdio>
#include <string>
#include <vector>

#include "machine/CMachine.h"
#include "sim/CHall.h"
#include "sim/CompareReport.h"
#include "sim/ProgressBar.h"
#include "sim/ReportOutputs.h"
#include "sim/SimOptions.h"
#include "sim/StartMachine.h"
#include "sim/StudyRun.h"

// Turns one command line into a side-by-side study. The arguments become one common set of options
// and a list of player words; each player gets a copy of the common options changed by its own
// words. Input errors, the start machine and the output folders are dealt with before the first
// hall plays, so a bad last player costs no playing time. The halls then run one after another
// from the same start, each leaving its figures in its StudyRun, and the reports are written from
// the whole list once every run has finished.
const char* const compareUsage =
    "usage: kavrim-sim compare [options] PLAYER PLAYER...\n"
    "Plays each PLAYER on the same hall, the same machines from the same seeds and start,\n"
    "and sets them side by side: each one's return, and how far it is from the first\n"
    "player's, with that difference's 95 % interval and whether it is more than chance.\n"
    "\n"
    "A PLAYER is 'default' or the options that make it, as one word: '--gamble-to 4',\n"
    "'--hold best --nudge none' (--gamble-to, --hold, --nudge, --upper, --upper-prize,\n"
    "--ticks). Player options given among the options hold for every player.\n"
    "\n"
    "  the options of a run   --plays, --machines, --seed, --jobs, --bank, --budget,\n"
    "                         --session-plays, --values (read, never saved), --json,\n"
    "                         --output, --json-output, --csv, --report, --progress,\n"
    "                         --no-progress: see kavrim-sim --help. The CSV files and the\n"
    "                         page hold every player; the JSON report, each player's own\n"
    "                         report besides\n"
    "  --help                 this text\n"
    "\n"
    "The interval of a difference is taken machine by machine, from the spread between the\n"
    "machines, which are independent: a hall of 20 machines or more tells it sharply. With\n"
    "one machine it comes from each run's 1,000-play batches, and overstates the doubt.\n"
    "\n"
    "  kavrim-sim compare --machines 20 --plays 1000000 default '--gamble-to 4' '--hold best'\n";

namespace {

int Refuse(const std::string& why)
{
    return RefuseCommand("kavrim-sim compare", why);
}

// The option of a run that a comparison has no use for, or nullptr.
const char* UnfitOption(const SimOptions& o)
{
    // The first match wins, so a command with several of these options is told of one at a time,
    // in this order.
    return o.shards > 0       ? "--shard"
           : o.checkpointFile ? "--checkpoint"
           : o.recordFile     ? "--record"
           : o.replayFile     ? "--replay"
           : o.trace          ? "--trace"
                              : nullptr;
}

}  // namespace

int CompareCommand(int argc, char** argv)
{
    SimOptions common;
    bool help = false, version = false;
    char error[256];
    std::vector<std::string> players;
    if (!ParseSimOptions(argc, argv, common, help, version, error, sizeof error, &players)) return Refuse(error);
    // Help and version come before the checks on players and options, so 'compare --help' works
    // with no player named.
    if (help) {
        std::fputs(compareUsage, stdout);
        return 0;
    }
    if (version) {
        PrintSimVersion();
        return 0;
    }
    if (const char* unfit = UnfitOption(common))
        return Refuse(std::string(unfit) + " does not go with compare (see compare --help)");
    if (players.size() < 2) return Refuse("two players at least, each 'default' or its options (see compare --help)");

    std::vector<StudyRun> runs;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // A fresh copy for each player keeps one player's options from reaching the next.
        // 'default' changes nothing in the copy: with --gamble-to 4 among the common options,
        // 'default' gambles to 4 as well.
        SimOptions options = common;
        std::string why;
        if (players[i] != "default" && !ParsePlayerOptions(players[i], options, why))
            return Refuse("player " + std::to_string(i + 1) + ", '" + players[i] + "': " + why);
        // Named only after its words are parsed, so the name reflects the options really played.
        // The figures stay empty until the hall below has run.
        runs.push_back({PlayerName(options), options, {}});
    }

    // Read once and handed to every hall: the paired differences need all players to begin from
    // the same machine.
    CMachine start;
    std::string warning, why;
    switch (StartMachine(common, start, warning, why)) {
    case StartRead::Ready: break;
    case StartRead::Unusable: std::fprintf(stderr, "kavrim-sim compare: %s\n", why.c_str()); return 1;
    case StartRead::TooLong: return Refuse(why);
    }
    if (!warning.empty()) std::fprintf(stderr, "kavrim-sim compare: %s\n", warning.c_str());
    if (!PrepareFolders(common, why)) return Refuse(why);

    for (StudyRun& run : runs) {
        // The hall lives for one pass of the loop, so its figures are copied into the run before
        // the next player's hall is built.
        CHall hall(run.options, start);
        CProgressBar bar(run.options, hall.PlaysWanted());
        const bool ok = hall.Run(Jobs(run.options), nullptr, bar.Function(), &bar);
        // Ended before the result is looked at, so a failure message is printed after the bar is
        // closed.
        bar.End(hall.PlaysDone());
        if (!ok) {
            std::fprintf(stderr, "kavrim-sim compare: %s: machine %lld (seed %u): %s\n", run.player.c_str(),
                         hall.FailedMachine(), MachineSeed(run.options.seed, hall.FailedMachine()), hall.Failure());
            // One failed machine ends the whole comparison: nothing is reported, not even for the
            // players already finished.
            return 1;
        }
        run.figures = hall.Figures();
    }

    const auto print = [&](std::FILE* out, bool asJson) {
        if (asJson)
            PrintJson(out, JsonCompareReport(runs));
        else
            PrintCompareReport(out, runs);
    };
    // The folders are written only if the reports were; either failure leaves its reason in why
    // and gives exit status 1.
    if (!WriteReports(common.outputFile, common.json, common.jsonOutputFile, print, why) ||
        !WriteFolders(common, runs, JsonCompareReport(runs), why)) {
        std::fprintf(stderr, "kavrim-sim compare: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
