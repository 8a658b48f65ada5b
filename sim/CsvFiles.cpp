// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CsvFiles.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "machine/PayTable.h"
#include "sim/HallReport.h"
#include "sim/OutputFile.h"
#include "sim/PlayerReport.h"
#include "sim/Report.h"
#include "sim/RunningReturn.h"
#include "sim/WinReport.h"

namespace {

// A field as CSV writes it: quoted when it holds a comma, a quote or a line end.
std::string Field(const std::string& text)
{
    // Plain text goes out unchanged. Otherwise the whole field is wrapped in quotes and each quote
    // inside it doubled, so 5" becomes "5""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A number to the decimals the reports give it; nothing for one that cannot be told.
std::string Number(double value, int decimals)
{
    // An empty cell reads as a missing value in a spreadsheet, where 'nan' would be text in a
    // column of numbers.
    if (std::isnan(value)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Whole(long long value)
{
    return std::to_string(value);
}

using Row = std::vector<std::string>;
using Rows = std::function<void(const StudyRun& run, const std::function<void(const Row&)>& row)>;

// Writes one whole file: the header, then for each run the rows its function hands over. The
// functions know nothing of files or players; they pass fields to a callback, which adds the
// player and writes the line. Their fields must therefore follow the header's order, without its
// first column.
bool WriteFile(const std::string& path, const Row& header, const std::vector<StudyRun>& runs, const Rows& rows,
               std::string& why)
{
    COutputFile file;
    if (!file.Open(path, why)) return false;
    auto line = [&](const Row& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            std::fprintf(file.File(), "%s%s", i ? "," : "", Field(fields[i]).c_str());
        std::fputc('\n', file.File());
    };
    line(header);
    for (const StudyRun& run : runs)
        rows(run, [&](const Row& fields) {
            Row all{run.player};
            all.insert(all.end(), fields.begin(), fields.end());
            line(all);
        });
    // Reached only after every row is written, so the result tells whether the complete file was
    // put in place.
    return file.Commit(why);
}

void CycleRows(const StudyRun& run, const std::function<void(const Row&)>& row)
{
    const HallFigures& h = run.figures;
    for (std::size_t m = 0; m < h.cycleTrails.size(); ++m)
        for (std::size_t k = 0; k < h.cycleTrails[m].size(); ++k) {
            // What this machine's cycle k paid, in cents. Cycles and plays are written counting
            // from 1: k = 2 is cycle 3, whose last play is 3 * 20,000 = 60,000. The machine number
            // starts from firstMachine, as the figures may begin partway into a hall.
            const long long cents = h.cycleTrails[m][k];
            row({Whole(h.firstMachine + static_cast<long long>(m)), Whole(static_cast<long long>(k) + 1),
                 Whole((static_cast<long long>(k) + 1) * CSimStats::cyclePlays), Number(Euros(cents), 2),
                 Number(Percent(cents, stakeCents * CSimStats::cyclePlays), 4)});
        }
}

void RunningReturnRows(const StudyRun& run, const std::function<void(const Row&)>& row)
{
    // The plays are those of one machine, not of the hall: after 3 cycles the column says 60,000
    // however many machines were averaged. A band that cannot be told leaves its two cells empty.
    for (const ReturnPoint& p : RunningReturn(run.figures.cycleTrails))
        row({Whole(p.cycles), Whole(p.cycles * CSimStats::cyclePlays), Number(p.percent, 4), Number(p.low, 4),
             Number(p.high, 4)});
}

void MachineRows(const StudyRun& run, const std::function<void(const Row&)>& row)
{
    const HallFigures& h = run.figures;
    for (std::size_t i = 0; i < h.machines.size(); ++i) {
        const MachineSummary& m = h.machines[i];
        // The fields follow the header of machines.csv one for one. With no cycle judged there is
        // no worst one, so that cell is left empty instead of showing a return of 0.
        row({Whole(h.firstMachine + static_cast<long long>(i)), Whole(m.seed), Whole(m.plays),
             Number(Euros(m.paidCents), 2), Number(MachineReturn(m), 4),
             Number(WinDeviation(m.plays, m.paidCents, m.winCentsSquares), 4), Number(Euros(m.largestWinCents), 2),
             Whole(m.largestWinPlay), Whole(m.cycles), Whole(m.cyclesPassing),
             m.cycles > 0 ? Number(m.worstCyclePercent, 4) : "", Whole(m.series), Whole(m.seriesPassing)});
    }
}

void WinRows(const StudyRun& run, const std::function<void(const Row&)>& row)
{
    const CSimStats& s = run.figures.totals;
    const CPlayWins& w = s.playWins;
    for (int range = 0; range < CPlayWins::rangeCount; ++range) {
        const AmountRange amounts = RangeOfWins(range);
        // The open ends of the scale are empty cells: the first range has no lower limit to show,
        // and a negative highCents marks a range without an upper one.
        row({range == 0 ? "" : Number(Euros(amounts.aboveCents), 2),
             amounts.highCents < 0 ? "" : Number(Euros(amounts.highCents), 2), Whole(w.playsByRange[range]),
             Number(Percent(w.playsByRange[range], s.plays), 4), Number(Euros(w.centsByRange[range]), 2),
             Number(Percent(w.centsByRange[range], s.paidCents), 4)});
    }
}

void BudgetRows(const StudyRun& run, const std::function<void(const Row&)>& row)
{
    const CPlayerSessions& p = run.figures.totals.sessions;
    for (const BudgetPoint& point : BudgetCurve(p)) {
        // The curve may hold a point at which no player stopped; the map then has no entry and the
        // count is 0. Looking it up with find leaves the figures untouched.
        const auto stopped = p.lengths.Values().find(point.plays);
        // stillPlaying is a fraction: 0.25 is written as 25.0000.
        row({Whole(point.plays), Whole(stopped == p.lengths.Values().end() ? 0 : stopped->second),
             Number(100.0 * point.stillPlaying, 4)});
    }
}

}  // namespace

bool WriteCsvFiles(const std::string& folder, const std::vector<StudyRun>& runs, std::string& why)
{
    if (!MakeOutputFolder(folder, why)) return false;
    const std::string at = folder + "/";
    bool budget = false;
    // One player with a budget is enough to have budget.csv written, and the file then covers
    // every run.
    for (const StudyRun& run : runs) budget = budget || run.options.budgetEuros > 0.0;
    // The files are written in turn and the first failure stops the chain with its reason in why;
    // files finished before it stay in place. Without a budget the last term is true, so the
    // missing budget.csv does not count as a failure.
    return WriteFile(at + "cycles.csv", {"player", "machine", "cycle", "last_play", "paid_eur", "return_percent"}, runs,
                     CycleRows, why) &&
           WriteFile(at + "running_return.csv",
                     {"player", "cycles", "plays_per_machine", "return_percent", "interval95_low_percent",
                      "interval95_high_percent"},
                     runs, RunningReturnRows, why) &&
           WriteFile(at + "machines.csv",
                     {"player", "machine", "seed", "plays", "paid_eur", "return_percent", "sd_per_play_stakes",
                      "largest_win_eur", "largest_win_play", "cycles", "cycles_passing", "worst_cycle_percent",
                      "series", "series_passing"},
                     runs, MachineRows, why) &&
           WriteFile(at + "wins.csv",
                     {"player", "over_eur", "up_to_eur", "plays", "share_percent", "paid_eur", "paid_share_percent"},
                     runs, WinRows, why) &&
           (!budget || WriteFile(at + "budget.csv", {"player", "plays", "players_stopping", "still_playing_percent"},
                                 runs, BudgetRows, why));
}
