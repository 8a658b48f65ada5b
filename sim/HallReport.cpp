// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/HallReport.h"

#include <cmath>
#include <vector>

#include "machine/PayTable.h"
#include "sim/Report.h"
#include "sim/RunningReturn.h"

// Money paid out as a percentage of money staked, both in cents. Measure and the list of machines
// leave the unplayed case to their callers or to Percent, so test `plays` before reading anything
// into the result.
double MachineReturn(const MachineSummary& m)
{
    return Percent(m.paidCents, stakeCents * m.plays);
}

namespace {

// Every judged block returned at least its floor.
bool KeptEveryCycle(const MachineSummary& m)
{
    // Also true with no judged cycle at all, as 0 == 0, so Measure asks for m.cycles > 0 before it
    // counts a machine as one that kept them.
    return m.cyclesPassing == m.cycles;
}

bool KeptEverySeries(const MachineSummary& m)
{
    // True for zero series as well; Measure guards this in the same way.
    return m.seriesPassing == m.series;
}

// The machines' final counters added up.
struct CounterSums {
    // Wider than the machines' own int counters, which a large hall would overflow: 2,000 machines
    // with 2,000,000 units each make 4,000,000,000.
    long long totalPlays = 0, bankUnits = 0, potUnits = 0, paidUnits = 0, bonus = 0, megapot = 0;
};

CounterSums AddCounters(const std::vector<MachineSummary>& machines)
{
    CounterSums sums;
    // Takes in every machine, also one with no plays, which still has the counters it started
    // from.
    for (const MachineSummary& m : machines) {
        sums.totalPlays += m.counters.totalPlays;
        sums.bankUnits += m.counters.bankUnits;
        sums.potUnits += m.counters.potUnits;
        sums.paidUnits += m.counters.paidUnits;
        sums.bonus += m.counters.bonus;
        sums.megapot += m.counters.megapot;
    }
    return sums;
}

// What the report says of the hall as a whole; machines a stop left unplayed are left out.
struct Spread {
    long long played = 0;
    // Positions in the list and not machine numbers: firstMachine has to be added before they are
    // shown. They stay -1 until a played machine is met, so check `played` before using them as an
    // index.
    long long lowest = -1, highest = -1;
    // Stays NaN with fewer than two played machines, which the reports take as the sign to leave
    // out the interval between machines.
    double standardDeviation = NAN;            // of the machines' returns, in points
    long long withCycles = 0, keptCycles = 0;  // machines with a judged cycle, and that kept every one
    long long withSeries = 0, keptSeries = 0;
    long long brokenCounters = 0;
};

// Finds the extremes, the spread and the kept cycles and series in one pass. Mean and squared
// deviations are updated machine by machine, without a stored list of returns.
Spread Measure(const std::vector<MachineSummary>& machines)
{
    Spread s;
    double mean = 0.0, squares = 0.0;
    for (std::size_t i = 0; i < machines.size(); ++i) {
        const MachineSummary& m = machines[i];
        // Stands before the skip below, so a broken relation is counted even on a machine that has
        // not played.
        if (!m.relationHolds) ++s.brokenCounters;
        if (m.plays == 0) continue;
        const double r = MachineReturn(m);
        ++s.played;
        const double delta = r - mean;
        mean += delta / static_cast<double>(s.played);
        // Multiplies the distance from the old mean by that from the new one, so `mean` must be
        // updated in between. For returns 80 and 90 the mean goes 80, 85 and `squares` becomes 10
        // * 5 = 50, giving a deviation of sqrt(50 / 1) = 7.07.
        squares += delta * (r - mean);
        const long long index = static_cast<long long>(i);
        // The strict comparison keeps the first of equal machines; the same goes for the highest.
        if (s.lowest < 0 || r < MachineReturn(machines[s.lowest])) s.lowest = index;
        if (s.highest < 0 || r > MachineReturn(machines[s.highest])) s.highest = index;
        // Machines too short to complete a cycle count neither for nor against.
        if (m.cycles > 0) {
            ++s.withCycles;
            if (KeptEveryCycle(m)) ++s.keptCycles;
        }
        if (m.series > 0) {
            ++s.withSeries;
            if (KeptEverySeries(m)) ++s.keptSeries;
        }
    }
    // Divides by one less than the number of machines, as for a sample, hence the need for at
    // least two.
    if (s.played > 1) s.standardDeviation = std::sqrt(squares / static_cast<double>(s.played - 1));
    return s;
}

// The machine that won the largest single win (the first of equal ones), and its play.
WinPlace LargestWin(const HallFigures& h)
{
    WinPlace place;
    long long largest = 0;
    // Starting from 0 with a strict comparison, a hall without any win returns `place` as it was
    // default-initialised.
    for (std::size_t i = 0; i < h.machines.size(); ++i)
        if (h.machines[i].largestWinCents > largest) {
            largest = h.machines[i].largestWinCents;
            // Turns the position into the machine's number: in a shard whose firstMachine is 101,
            // position 4 is machine 105.
            place = {h.firstMachine + static_cast<long long>(i), h.machines[i].largestWinPlay};
        }
    return place;
}

// How many times wider the return's interval from the batches is than the one between the
// machines.
double BatchIntervalTimesWider(const CSimStats& t, const Spread& s)
{
    const CBlockReturns& b = t.batches;
    // No ratio without a spread between machines to divide by, or with fewer than two batches to
    // take a deviation from. Callers have to test for NaN.
    if (std::isnan(s.standardDeviation) || s.standardDeviation <= 0.0 || b.blocks < 2) return NAN;
    // Compares the two standard errors; the factor 1.96 would cancel out. With batches deviating
    // by 20 over 100 blocks, 20 / 10 = 2, and machines by 4 over 16 of them, 4 / 4 = 1, the result
    // is 2.
    const double batches = b.StandardDeviation() / std::sqrt(static_cast<double>(b.blocks));
    return batches / (s.standardDeviation / std::sqrt(static_cast<double>(s.played)));
}

void PrintKept(std::FILE* out, const char* title, long long kept, long long with)
{
    // With nothing complete there is no share to give, and the division is avoided.
    if (with == 0)
        std::fprintf(out, "  %-56s none complete\n", title);
    else
        std::fprintf(out, "  %-56s %lld of %lld (%.2f %%)\n", title, kept, with, Percent(kept, with));
}

}  // namespace

void PrintHallReport(std::FILE* out, const SimOptions& o, const HallFigures& h, bool partial)
{
    const CSimStats& t = h.totals;
    const std::vector<MachineSummary>& machines = h.machines;
    // The machines in this list, which in a shard are fewer than o.machines; the expected number
    // of plays is worked out from this count.
    const long long count = static_cast<long long>(machines.size());
    if (partial) PrintPartialLine(out, t.plays, o.plays * count);
    // A shard gives both its own range of machines and the size of the whole hall, so that its
    // figures are not taken for those of the hall.
    if (o.shards > 0)
        std::fprintf(out,
                     "kavrim-sim: shard %lld of %lld of a hall of %lld machines, its machines %lld to %lld, %lld paid "
                     "plays each, %lld in all, seed %u\n",
                     o.shard, o.shards, o.machines, h.firstMachine, h.firstMachine + count - 1, o.plays, t.plays,
                     o.seed);
    else
        std::fprintf(out, "kavrim-sim: a hall of %lld machines, %lld paid plays each, %lld in all, seed %u\n", count,
                     o.plays, t.plays, o.seed);
    PrintPlayerLine(out, o);
    if (o.valuesFile) std::fprintf(out, "values: every machine starts from %s; none is saved to it\n", o.valuesFile);
    PrintFigures(out, o, t, LargestWin(h), true);

    const Spread s = Measure(machines);
    std::fprintf(out, "\nHall\n");
    // Guards the indexes below, which are -1 when no machine has played.
    if (s.played > 0)
        std::fprintf(out, "  machine returns   lowest %.2f %% (machine %lld), highest %.2f %% (machine %lld)\n",
                     MachineReturn(machines[s.lowest]), h.firstMachine + s.lowest, MachineReturn(machines[s.highest]),
                     h.firstMachine + s.highest);
    if (!std::isnan(s.standardDeviation)) {
        // Machines are independent: their spread gives the hall's interval with no
        // assumption about how the plays of one machine depend on each other.
        const double half = 1.96 * s.standardDeviation / std::sqrt(static_cast<double>(s.played));
        // The interval is centred on all money paid over all money staked, not on the mean of the
        // machines' returns. The two differ when a stop left machines with unequal numbers of
        // plays. With a deviation of 4 points over 16 machines, `half` is 1.96 * 4 / 4 = 1.96
        // points.
        const double r = Percent(t.paidCents, stakeCents * t.plays);
        std::fprintf(out,
                     "  between machines  standard deviation %.3f points; 95 %% interval of the return from it "
                     "%.3f .. %.3f %%\n",
                     s.standardDeviation, r - half, r + half);
        const double wider = BatchIntervalTimesWider(t, s);
        if (!std::isnan(wider))
            std::fprintf(
                out,
                "  which interval    this one: the machines are independent, while the plays of one hang\n"
                "                    together through its bank: the batches' interval is %.0f times too wide\n",
                wider);
    }
    PrintKept(out, "machines whose every 20,000-play cycle returned >= 75 %:", s.keptCycles, s.withCycles);
    PrintKept(out, "machines whose every 5,000-play series returned >= 40 %:", s.keptSeries, s.withSeries);
    // The column widths repeat those of the row format in the loop below; change both together.
    std::fprintf(out, "\n  %7s %10s %11s %8s %18s %18s %12s\n", "machine", "seed", "plays", "return", "cycles >= 75 %",
                 "series >= 40 %", "worst cycle");
    for (long long i = 0; i < count; ++i) {
        const MachineSummary& m = machines[i];
        char cycles[40], series[40], worst[24];
        std::snprintf(cycles, sizeof cycles, "%lld of %lld", m.cyclesPassing, m.cycles);
        std::snprintf(series, sizeof series, "%lld of %lld", m.seriesPassing, m.series);
        // Without a judged cycle there is no worst one, so a dash is shown and not a number.
        if (m.cycles > 0)
            std::snprintf(worst, sizeof worst, "%.2f %%", m.worstCyclePercent);
        else
            std::snprintf(worst, sizeof worst, "-");
        std::fprintf(out, "  %7lld %10u %11lld %6.2f %% %18s %18s %12s\n", h.firstMachine + i, m.seed, m.plays,
                     MachineReturn(m), cycles, series, worst);
    }

    const CounterSums c = AddCounters(machines);
    std::fprintf(out, "\nFinal counters, added up over the %lld machines\n", count);
    std::fprintf(out, "  totalPlays %lld  bankUnits %lld  potUnits %lld  paidUnits %lld  bonus %lld  megapot %lld\n",
                 c.totalPlays, c.bankUnits, c.potUnits, c.paidUnits, c.bonus, c.megapot);
    // Judged from each machine's own flag and not from the sums above: one machine a unit over and
    // another a unit under would cancel out there.
    if (s.brokenCounters == 0)
        std::fprintf(out, "  totalPlays = bankUnits + potUnits + paidUnits: holds on every machine\n");
    else
        std::fprintf(out, "  totalPlays = bankUnits + potUnits + paidUnits: BROKEN on %lld machines\n",
                     s.brokenCounters);
}

namespace {

// Shared by the head, the printer and the full report: all of them must use the same key, or the
// list would not take the place of the null.
const char* const listName = "machine_list";

// The JSON report of a hall but its machines' list, which stands in it as null.
Json JsonHallHead(const SimOptions& o, const HallFigures& h, bool partial, const char* version)
{
    const CSimStats& t = h.totals;
    const std::vector<MachineSummary>& machines = h.machines;
    const long long count = static_cast<long long>(machines.size());
    const Spread s = Measure(machines);
    // Percentages in the JSON are rounded to four decimals, finer than the two or three of the
    // text report.
    auto percent = [](double value) { return Rounded(value, 4); };
    Json report = JsonReportHead(version, partial, o.plays * count);
    report["machines"] = count;
    report["plays_per_machine"] = o.plays;
    report["values_file"] = o.valuesFile ? Json(o.valuesFile) : Json(nullptr);
    report["values_saved"] = false;
    AddJsonFigures(report, o, t, LargestWin(h));
    // The trails are used only when the options asked for them to be kept; otherwise the key is
    // absent, not null.
    if (o.keepTrails) report["running_return"] = RunningReturnJson(RunningReturn(h.cycleTrails));

    // This reference points into `report`, so no further key is added to `report` until the last
    // use of `hall`, as inserting one might move the members.
    Json& hall = report["hall"] = Json::object();
    if (s.played > 0) {
        hall["return_lowest_percent"] = percent(MachineReturn(machines[s.lowest]));
        hall["return_lowest_machine"] = h.firstMachine + s.lowest;
        hall["return_highest_percent"] = percent(MachineReturn(machines[s.highest]));
        hall["return_highest_machine"] = h.firstMachine + s.highest;
    }
    // The same condition and arithmetic as in PrintHallReport, so the text and the JSON give the
    // same interval. When there is no deviation these keys are left out altogether.
    if (!std::isnan(s.standardDeviation)) {
        const double half = 1.96 * s.standardDeviation / std::sqrt(static_cast<double>(s.played));
        const double r = Percent(t.paidCents, stakeCents * t.plays);
        hall["return_sd_between_machines"] = percent(s.standardDeviation);
        hall["return_interval95_between_machines"] = {percent(r - half), percent(r + half)};
        hall["return_interval_to_trust"] = "between_machines";
        const double wider = BatchIntervalTimesWider(t, s);
        // JSON has no NaN, so a ratio that could not be formed is written as null.
        hall["batch_interval_times_wider"] = std::isnan(wider) ? Json(nullptr) : Json(Rounded(wider, 1));
    }
    hall["machines_with_cycles"] = s.withCycles;
    hall["machines_every_cycle_passing"] = s.keptCycles;
    hall["machines_every_cycle_passing_percent"] = percent(Percent(s.keptCycles, s.withCycles));
    hall["machines_with_series"] = s.withSeries;
    hall["machines_every_series_passing"] = s.keptSeries;
    hall["machines_every_series_passing_percent"] = percent(Percent(s.keptSeries, s.withSeries));

    // Holds the list's place among the keys. The two public functions below each put the machines
    // there in their own way.
    report[listName] = nullptr;
    const CounterSums c = AddCounters(machines);
    report["counters"] = {{"totalPlays", c.totalPlays},
                          {"bankUnits", c.bankUnits},
                          {"potUnits", c.potUnits},
                          {"paidUnits", c.paidUnits},
                          {"bonus", c.bonus},
                          {"megapot", c.megapot},
                          {"relation_holds", s.brokenCounters == 0}};
    return report;
}

// Machine i of the hall's list.
Json MachineJson(const HallFigures& h, std::size_t i)
{
    auto percent = [](double value) { return Rounded(value, 4); };
    const MachineSummary& m = h.machines[i];
    // The nested braces of name and value become objects, so cycles and series each stand as a
    // small object of their own.
    return Json{{"machine", h.firstMachine + static_cast<long long>(i)},
                {"seed", m.seed},
                {"plays", m.plays},
                {"paid_eur", Rounded(Euros(m.paidCents), 2)},
                {"return_percent", percent(MachineReturn(m))},
                {"cycles_20000",
                 {{"count", m.cycles}, {"passing", m.cyclesPassing}, {"worst_percent", percent(m.worstCyclePercent)}}},
                {"series_5000", {{"count", m.series}, {"passing", m.seriesPassing}}},
                {"relation_holds", m.relationHolds}};
}

}  // namespace

void PrintJsonHallReport(std::FILE* out, const SimOptions& o, const HallFigures& h, bool partial, const char* version)
{
    // Hands over a length and a function that makes entry i on request, so no array of all the
    // machines is built here. The function refers to `h`, which outlives the call that uses it.
    const JsonList list{listName, h.machines.size(), [&](std::size_t i) { return MachineJson(h, i); }};
    PrintJson(out, JsonHallHead(o, h, partial, version), &list);
}

// Gives the same report as one value in memory, from the same head and the same MachineJson, so a
// field added to either appears in both forms.
Json JsonHallReport(const SimOptions& o, const HallFigures& h, bool partial, const char* version)
{
    Json report = JsonHallHead(o, h, partial, version);
    // Overwrites the null under the existing key before the machines are appended in list order;
    // an empty hall gives an empty array.
    Json& list = report[listName] = Json::array();
    for (std::size_t i = 0; i < h.machines.size(); ++i) list.push_back(MachineJson(h, i));
    return report;
}
