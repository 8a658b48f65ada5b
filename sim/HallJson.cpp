// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/HallJson.h"

#include "sim/CHall.h"
#include "sim/FigureJson.h"

namespace {

// What a values file keeps of a machine besides its counters: the reels' three rows, reel
// by reel from the bottom slot up, and the board's nine cells.
constexpr int startReelCells = 9, startBoardCells = 9;

// Maps a flat index to a reel and a slot, three slots to a reel: 7 is reel 7 / 3 = 2, slot 7 % 3 =
// 1. The writing, reading and comparing of starts all go through this mapping, so changing it
// changes what older files mean.
int& ReelCell(CMachine& m, int at)
{
    return m.reels[at / 3][at % 3];
}

// The same mapping for a machine that may only be read.
int ReelCell(const CMachine& m, int at)
{
    return m.reels[at / 3][at % 3];
}

// An array of `count` small numbers (symbols).
bool ReadCells(const Json& object, const char* name, int count, int* cells)
{
    // `cells` must have room for `count` numbers. Cells before a bad one are already written when
    // this returns false, so callers pass scratch arrays.
    const Json* list = JsonMember(object, name);
    if (!list || !list->is_array() || list->size() != static_cast<std::size_t>(count)) return false;
    for (int i = 0; i < count; ++i) {
        long long read = 0;
        // Only 0 to 31 is accepted, checked before the value is narrowed to int.
        if (!JsonCount((*list)[i], read) || read < 0 || read > 31) return false;
        cells[i] = static_cast<int>(read);
    }
    return true;
}

bool ReadEuros(const Json& object, const char* name, double& value)
{
    const Json* field = JsonMember(object, name);
    // Zero is allowed. The comparison is false for NaN as well, so that is refused along with
    // negative amounts; `value` may already have been overwritten when this returns false.
    return field && JsonDouble(*field, value) && value >= 0.0;
}

// One of an option's words, as its index.
template <std::size_t count>
bool ReadWord(const Json& object, const char* name, const char* const (&words)[count], int& index)
{
    const Json* field = JsonMember(object, name);
    if (!field || !field->is_string()) return false;
    // The match is exact, case included, and `index` is left alone when no word fits.
    for (std::size_t i = 0; i < count; ++i)
        if (field->get<std::string>() == words[i]) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

// Everything is read into locals first, so `machine` is untouched unless the counters, reels and
// board are all there.
bool ReadStart(const Json& start, CMachine& machine)
{
    MachineCounters counters;
    int reels[startReelCells], board[startBoardCells];
    const Json* read = JsonMember(start, "counters");
    if (!read || !ReadCounters(*read, counters) || !ReadCells(start, "reels", startReelCells, reels) ||
        !ReadCells(start, "board", startBoardCells, board))
        return false;
    // Must come before the cells are set: it replaces the whole machine, and would wipe out reels
    // and board written earlier.
    machine = counters.Machine();
    for (int at = 0; at < startReelCells; ++at) ReelCell(machine, at) = reels[at];
    for (int cell = 0; cell < startBoardCells; ++cell) machine.upperBoard[cell] = board[cell];
    return true;
}

}  // namespace

SimOptions HallOrigin::Options() const
{
    SimOptions o = options;
    // The pointer refers to this origin's own string, so the returned options are good only while
    // the origin lives and its valuesFile is not changed. An empty name becomes null, the form in
    // which SimOptions says that no values file is used.
    o.valuesFile = valuesFile.empty() ? nullptr : valuesFile.c_str();
    return o;
}

HallOrigin OriginOf(const SimOptions& options, const CMachine& start)
{
    HallOrigin origin;
    origin.version = SimVersion();
    origin.options = options;
    // The path is kept as a string of the origin's own and the copied pointer dropped, so the
    // origin does not depend on how long the caller's text lives, and a copied origin never points
    // into another one.
    origin.options.valuesFile = nullptr;
    origin.valuesFile = options.valuesFile ? options.valuesFile : "";
    origin.start = start;
    return origin;
}

Json HallJson(const HallOrigin& origin)
{
    const SimOptions& o = origin.options;
    Json reels = Json::array(), board = Json::array();
    for (int at = 0; at < startReelCells; ++at) reels.push_back(ReelCell(origin.start, at));
    for (int cell = 0; cell < startBoardCells; ++cell) board.push_back(origin.start.upperBoard[cell]);
    // Each inner pair begins with a string, so the braces make an object with three members, which
    // ReadStart takes apart again.
    const Json start = {
        {"counters", CountersJson(MachineCounters::Of(origin.start))}, {"reels", reels}, {"board", board}};
    // ReadHall looks for these same names and words, so a change here needs its counterpart there.
    // The policies are written by using the enum's value as an index into the table of words,
    // which therefore has to follow the enum's order; `spendBonus` picks word 0 for false and word
    // 1 for true.
    return {{"machines", o.machines},
            {"plays_per_machine", o.plays},
            {"seed", o.seed},
            {"gamble_to_eur", o.gambleTo},
            {"hold", holdWords[static_cast<int>(o.hold)]},
            {"nudge", nudgeWords[static_cast<int>(o.nudge)]},
            {"upper", upperWords[o.spendBonus]},
            {"upper_prize", upperPrizeWords[static_cast<int>(o.upperPrize)]},
            {"ticks", o.ticks},
            {"bank_eur", o.bankEuros},
            {"budget_eur", o.budgetEuros},
            {"session_plays", o.sessionPlays},
            {"cycle_trails", o.keepTrails},
            {"values_file", origin.valuesFile.empty() ? Json(nullptr) : Json(origin.valuesFile)},
            {"start", start}};
}

bool ReadHall(const Json& hall, HallOrigin& origin, std::string& why)
{
    // The options are filled in place as they are read, so `origin` is partly overwritten when
    // this returns false. Seed, ticks and the policies go through locals because their own types
    // are narrower than, or different from, what the readers deliver.
    SimOptions& o = origin.options;
    long long seed = 0, ticks = 0;
    int hold = 0, nudge = 0, upper = 0, upperPrize = 0;
    const Json* valuesFile = JsonMember(hall, "values_file");
    const Json* trails = JsonMember(hall, "cycle_trails");
    // One chain of tests that stops at the first failure, so the locals are used below only when
    // all of them passed. The seed's limit is the largest 32-bit unsigned number. A budget of
    // exactly 0 passes; any other must lie from leastBudgetEuros to mostBudgetEuros.
    if (!hall.is_object() || !JsonCountIn(hall, "machines", 1, maxMachines, o.machines) ||
        !JsonCountIn(hall, "plays_per_machine", 1, maxPlays, o.plays) ||
        !JsonCountIn(hall, "seed", 0, 4294967295LL, seed) || !ReadEuros(hall, "gamble_to_eur", o.gambleTo) ||
        !ReadWord(hall, "hold", holdWords, hold) || !ReadWord(hall, "nudge", nudgeWords, nudge) ||
        !ReadWord(hall, "upper", upperWords, upper) || !ReadWord(hall, "upper_prize", upperPrizeWords, upperPrize) ||
        !JsonCountIn(hall, "ticks", 0, 1000000, ticks) || !ReadEuros(hall, "bank_eur", o.bankEuros) ||
        !ReadEuros(hall, "budget_eur", o.budgetEuros) || o.budgetEuros > mostBudgetEuros ||
        (o.budgetEuros > 0.0 && o.budgetEuros < leastBudgetEuros) ||
        !JsonCountIn(hall, "session_plays", 0, maxPlays, o.sessionPlays) || !trails || !trails->is_boolean() ||
        !valuesFile || !(valuesFile->is_null() || valuesFile->is_string())) {
        why = "its hall's options are not all there";
        return false;
    }
    // These casts cannot lose anything: the ranges were checked above, and each policy index is a
    // position in its table of words.
    o.seed = static_cast<unsigned int>(seed);
    o.hold = static_cast<HoldPolicy>(hold);
    o.nudge = static_cast<NudgePolicy>(nudge);
    o.spendBonus = upper == 1;
    o.upperPrize = static_cast<UpperPrizePolicy>(upperPrize);
    o.ticks = static_cast<int>(ticks);
    o.keepTrails = trails->get<bool>();
    // Keeps the rule that an origin's options never carry the path themselves; Options() supplies
    // it.
    o.valuesFile = nullptr;
    // A JSON null turns back into the empty string that HallJson wrote as null.
    origin.valuesFile = valuesFile->is_string() ? valuesFile->get<std::string>() : std::string();
    const Json* start = JsonMember(hall, "start");
    if (!start || !ReadStart(*start, origin.start)) {
        why = "its hall's start is not all there";
        return false;
    }
    return true;
}

std::string OriginDifference(const HallOrigin& a, const HallOrigin& b)
{
    // The version is compared first, so runs of different programs are told apart before any
    // option is looked at.
    if (a.version != b.version) return "version " + a.version + ", not " + b.version;
    // Both sets of options are temporaries, but their paths point into `a` and `b`, which outlive
    // the call.
    std::string difference = OptionDifference(a.Options(), b.Options());
    if (!difference.empty()) return difference;
    // Compared on its own, after OptionDifference has found nothing to name.
    if (a.options.keepTrails != b.options.keepTrails)
        return a.options.keepTrails ? "played with --csv or --report, not without" : "played without --csv or --report";
    // Comparing the counters as JSON supplies the name and the value for the message. Both objects
    // come from CountersJson, so each name of one is sure to exist in the other, which the lookup
    // in a const object relies on.
    const Json mine = CountersJson(MachineCounters::Of(a.start)), theirs = CountersJson(MachineCounters::Of(b.start));
    for (const auto& [name, value] : mine.items())
        if (value != theirs[name])
            return "machines that start from " + name + " " + value.dump() + ", not " + theirs[name].dump();
    // Reels and board are reported without saying which cell differs; the first unequal one
    // settles it.
    for (int at = 0; at < startReelCells; ++at)
        if (ReelCell(a.start, at) != ReelCell(b.start, at)) return "machines that start from other reels";
    for (int cell = 0; cell < startBoardCells; ++cell)
        if (a.start.upperBoard[cell] != b.start.upperBoard[cell]) return "machines that start from another board";
    return "";
}
