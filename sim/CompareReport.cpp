// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CompareReport.h"

#include <cmath>

#include "sim/Comparison.h"
#include "sim/HallReport.h"
#include "sim/Report.h"
#include "sim/WinReport.h"

namespace {

// Each run's own report, as the run of that player alone gives it.
Json OwnReport(const StudyRun& run)
{
    // Chosen by the machines in the figures, not by the options. A single machine's report also
    // takes that machine's counters, which a hall of several cannot give as one.
    if (run.figures.machines.size() == 1)
        return JsonReport(run.options, run.figures.totals, run.figures.machines.front().counters.Machine());
    return JsonHallReport(run.options, run.figures);
}

}  // namespace

void PrintCompareReport(std::FILE* out, const std::vector<StudyRun>& runs)
{
    // Needs at least one run. The heading takes machines, plays, seed and values file from the
    // first run and speaks for all, so the runs must agree on them; CompareCommand copies them
    // from one set of options.
    const SimOptions& o = runs.front().options;
    if (o.machines > 1)
        std::fprintf(
            out, "kavrim-sim compare: %zu players on the same hall of %lld machines, %lld paid plays each, seed %u\n",
            runs.size(), o.machines, o.plays, o.seed);
    else
        std::fprintf(out, "kavrim-sim compare: %zu players on the same machine, %lld paid plays, seed %u\n",
                     runs.size(), o.plays, o.seed);
    if (o.valuesFile) std::fprintf(out, "values: every machine starts from %s; none is saved to it\n", o.valuesFile);
    // The same test as in DifferenceFrom, so the text names the method that really gave the
    // intervals. Change both together.
    const bool paired = runs.front().figures.machines.size() > 1;
    // The chosen text is itself the format, hence the doubled percent signs. The headings further
    // down are passed as arguments and have single ones.
    std::fprintf(out, paired
                          ? "difference from player 1: machine by machine, its 95 %% interval from the spread between\n"
                            "the machines, which are independent\n"
                          : "difference from player 1: its 95 %% interval from each run's 1,000-play batches, which\n"
                            "overstates the doubt (a hall, --machines 20 or more, tells it far more sharply)\n");
    // The widths match the rows: 9 for the return is 7 digits, a space and the percent sign; 14
    // for the difference is 7 digits and ' points'.
    std::fprintf(out, "\n  %-3s %-36s %9s %10s %14s %20s\n", "", "player", "return", "sd a play", "difference",
                 "95 % interval");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const StudyRun& run = runs[i];
        const double deviation = PlayDeviation(run.figures.totals);
        std::fprintf(out, "  %-3zu %-36s %7.2f %% %10.2f", i + 1, run.player.c_str(), ReturnPercent(run.figures.totals),
                     deviation);
        // The first player is the yardstick, so its row ends after the deviation.
        if (i > 0) {
            const Difference d = DifferenceFrom(runs.front().figures, run.figures);
            std::fprintf(out, " %+7.3f points", d.points);
            // Without an interval the difference is still printed, but no verdict: Real() would be
            // false and read as 'within chance', which nothing has shown.
            if (!std::isnan(d.low))
                std::fprintf(out, " %+8.3f .. %+7.3f   %s", d.low, d.high, d.Real() ? "real" : "within chance");
        }
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "\n(sd a play: the standard deviation of a paid play's win, in stakes of 0.20 EUR)\n");
}

Json JsonCompareReport(const std::vector<StudyRun>& runs)
{
    const SimOptions& o = runs.front().options;
    Json report = {{"version", SimVersion()},
                   {"machines", o.machines},
                   {"plays_per_machine", o.plays},
                   {"seed", o.seed},
                   {"difference_interval", runs.front().figures.machines.size() > 1 ? "between_machines" : "batches"}};
    // A reference into report, so each player pushed below lands in the array that is returned.
    Json& players = report["comparison"] = Json::array();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const StudyRun& run = runs[i];
        Json player = {{"player", run.player}, {"return_percent", Rounded(ReturnPercent(run.figures.totals), 4)}};
        if (i > 0) {
            const Difference d = DifferenceFrom(runs.front().figures, run.figures);
            player["difference_points"] = Rounded(d.points, 4);
            // Null keeps the key present for every player after the first, even when no interval
            // could be found.
            player["difference_interval95"] =
                std::isnan(d.low) ? Json(nullptr) : Json::array({Rounded(d.low, 4), Rounded(d.high, 4)});
            // Null means undecided, false means within chance. The verdict uses the unrounded
            // limits: a low of 0.00004 is written as 0 and still differs.
            player["differs"] = std::isnan(d.low) ? Json(nullptr) : Json(d.Real());
        }
        player["report"] = OwnReport(run);
        players.push_back(player);
    }
    return report;
}
