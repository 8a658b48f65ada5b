// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/ShardReport.h"

#include <climits>
#include <cstddef>
#include <string>
#include <utility>

#include "machine/CMachine.h"
#include "sim/Report.h"

namespace {

// The layout of the report; a reader of another layout refuses it.
constexpr long long shardFormat = 1;

// Doubles with every digit they need to read back to the same bits.
void PrintDouble(std::FILE* out, double value)
{
    std::fprintf(out, "%.17g", value);
}

// Writes the fields CSimStats and CBlockReturns visit as one JSON object's members.
class CFigureWriter {
public:
    explicit CFigureWriter(std::FILE* out) : out(out) {}

    void operator()(const char* name, long long value)
    {
        Name(name);
        std::fprintf(out, "%lld", value);
    }
    void operator()(const char* name, double value)
    {
        Name(name);
        PrintDouble(out, value);
    }
    template <std::size_t count>
    void operator()(const char* name, const long long (&values)[count])
    {
        Name(name);
        for (std::size_t i = 0; i < count; ++i) std::fprintf(out, "%s%lld", i ? ", " : "[", values[i]);
        std::fputc(']', out);
    }
    void operator()(const char* name, const CBlockReturns& blocks)
    {
        Name(name);
        std::fputc('{', out);
        CBlockReturns::VisitJudged(blocks, CFigureWriter(out));
        std::fputc('}', out);
    }

private:
    void Name(const char* name)
    {
        std::fprintf(out, "%s\"%s\": ", first ? "" : ", ", name);
        first = false;
    }

    std::FILE* out;
    bool first = true;
};

// Reads them back from a JSON object; the first field missing or of the wrong kind is kept
// in `missing`.
class CFigureReader {
public:
    CFigureReader(const JsonValue& object, std::string& missing) : object(object), missing(missing) {}

    void operator()(const char* name, long long& value)
    {
        const JsonValue* field = object.Member(name);
        if (!field || !field->Count(value)) Missing(name);
    }
    void operator()(const char* name, double& value)
    {
        const JsonValue* field = object.Member(name);
        if (!field || !field->Double(value)) Missing(name);
    }
    template <std::size_t count>
    void operator()(const char* name, long long (&values)[count])
    {
        const JsonValue* field = object.Member(name);
        if (!field || field->kind != JsonValue::Kind::Array || field->items.size() != count) return Missing(name);
        for (std::size_t i = 0; i < count; ++i)
            if (!field->items[i].Count(values[i])) return Missing(name);
    }
    void operator()(const char* name, CBlockReturns& blocks)
    {
        const JsonValue* field = object.Member(name);
        if (!field || field->kind != JsonValue::Kind::Object) return Missing(name);
        CBlockReturns::VisitJudged(blocks, CFigureReader(*field, missing));
    }

private:
    void Missing(const char* name)
    {
        if (missing.empty()) missing = name;
    }

    const JsonValue& object;
    std::string& missing;
};

// The persisted six counters under the names the reports give them.
template <class Counters, class Visit>
void VisitCounters(Counters& c, Visit&& visit)
{
    visit("totalPlays", c.totalPlays);
    visit("bankUnits", c.bankUnits);
    visit("potUnits", c.potUnits);
    visit("paidUnits", c.paidUnits);
    visit("bonus", c.bonus);
    visit("megapot", c.megapot);
}

void PrintCounters(std::FILE* out, const MachineCounters& counters)
{
    bool first = true;
    std::fputc('{', out);
    VisitCounters(counters, [&](const char* name, int value) {
        std::fprintf(out, "%s\"%s\": %d", first ? "" : ", ", name, value);
        first = false;
    });
    std::fputc('}', out);
}

bool ReadCounters(const JsonValue* object, MachineCounters& counters)
{
    bool ok = object && object->kind == JsonValue::Kind::Object;
    VisitCounters(counters, [&](const char* name, int& value) {
        long long read = 0;
        const JsonValue* field = ok ? object->Member(name) : nullptr;
        ok = field && field->Count(read) && read >= INT_MIN && read <= INT_MAX;
        value = static_cast<int>(read);
    });
    return ok;
}

// The hall: the options that decide its plays, and the machine every machine starts from
// (its counters and what its values file keeps of the reels and the board).
void PrintHall(std::FILE* out, const SimOptions& o, const CMachine& start)
{
    std::fprintf(out, "  \"hall\": {\"machines\": %lld, \"plays_per_machine\": %lld, \"seed\": %u, \"gamble_to\": ",
                 o.machines, o.plays, o.seed);
    PrintDouble(out, o.gambleTo);
    std::fprintf(out,
                 ", \"hold\": %d, \"nudge\": %d, \"spend_bonus\": %s, \"upper_prize\": %d, \"ticks\": %d, \"bank\": ",
                 static_cast<int>(o.hold), static_cast<int>(o.nudge), o.spendBonus ? "true" : "false",
                 static_cast<int>(o.upperPrize), o.ticks);
    PrintDouble(out, o.bankEuros);
    std::fprintf(out, ", \"values_file\": ");
    if (o.valuesFile)
        PrintJsonString(out, o.valuesFile);
    else
        std::fprintf(out, "null");
    std::fprintf(out, ",\n    \"start\": {\"counters\": ");
    PrintCounters(out, MachineCounters::Of(start));
    std::fprintf(out, ", \"reels\": [");
    for (int reel = 0; reel < 3; ++reel)
        for (int slot = 0; slot < 3; ++slot)
            std::fprintf(out, "%s%d", reel + slot ? ", " : "", start.reels[reel][slot]);
    std::fprintf(out, "], \"board\": [");
    for (int cell = 0; cell < 9; ++cell) std::fprintf(out, "%s%d", cell ? ", " : "", start.upperBoard[cell]);
    std::fprintf(out, "]}},\n");
}

// A count of the hall within [low, high].
bool ReadCount(const JsonValue& object, const char* name, long long low, long long high, long long& value)
{
    const JsonValue* field = object.Member(name);
    return field && field->Count(value) && value >= low && value <= high;
}

bool ReadHall(const JsonValue& hall, ShardReport& report, std::string& why)
{
    SimOptions& o = report.options;
    long long seed = 0, hold = 0, nudge = 0, upperPrize = 0, ticks = 0;
    const JsonValue* spendBonus = hall.Member("spend_bonus");
    const JsonValue* gambleTo = hall.Member("gamble_to");
    const JsonValue* bank = hall.Member("bank");
    const JsonValue* valuesFile = hall.Member("values_file");
    const JsonValue* start = hall.Member("start");
    if (!ReadCount(hall, "machines", 1, maxMachines, o.machines) ||
        !ReadCount(hall, "plays_per_machine", 1, maxPlays, o.plays) ||
        !ReadCount(hall, "seed", 0, 4294967295LL, seed) || !ReadCount(hall, "hold", 0, 2, hold) ||
        !ReadCount(hall, "nudge", 0, 1, nudge) || !ReadCount(hall, "upper_prize", 0, 1, upperPrize) ||
        !ReadCount(hall, "ticks", 0, 1000000, ticks) || !spendBonus || spendBonus->kind != JsonValue::Kind::Bool ||
        !gambleTo || !gambleTo->Double(o.gambleTo) || !bank || !bank->Double(o.bankEuros) || !valuesFile ||
        (valuesFile->kind != JsonValue::Kind::Null && valuesFile->kind != JsonValue::Kind::String) || !start ||
        start->kind != JsonValue::Kind::Object) {
        why = "its hall's options are not all there";
        return false;
    }
    o.seed = static_cast<unsigned int>(seed);
    o.hold = static_cast<HoldPolicy>(hold);
    o.nudge = static_cast<NudgePolicy>(nudge);
    o.upperPrize = static_cast<UpperPrizePolicy>(upperPrize);
    o.ticks = static_cast<int>(ticks);
    o.spendBonus = spendBonus->boolean;
    report.valuesFile = valuesFile->kind == JsonValue::Kind::String ? valuesFile->text : std::string();
    return true;
}

// The values of a JSON value in order with their paths, "start.counters.bankUnits", for
// comparing two halls and naming where they differ.
void Flatten(const JsonValue& value, const std::string& path, std::vector<std::pair<std::string, std::string>>& out)
{
    switch (value.kind) {
    case JsonValue::Kind::Object:
        for (const auto& [name, member] : value.members) Flatten(member, path.empty() ? name : path + "." + name, out);
        break;
    case JsonValue::Kind::Array:
        for (std::size_t i = 0; i < value.items.size(); ++i)
            Flatten(value.items[i], path + "[" + std::to_string(i) + "]", out);
        break;
    case JsonValue::Kind::String: out.emplace_back(path, "\"" + value.text + "\""); break;
    case JsonValue::Kind::Bool: out.emplace_back(path, value.boolean ? "true" : "false"); break;
    case JsonValue::Kind::Null: out.emplace_back(path, "null"); break;
    case JsonValue::Kind::Number: out.emplace_back(path, value.text); break;
    }
}

// A machine of the list read whole, or what is missing from it.
bool ReadMachine(const JsonValue& entry, ShardMachine& machine, std::string& missing)
{
    long long index = 0, seed = 0;
    const JsonValue* figures = entry.Member("figures");
    if (figures && figures->kind == JsonValue::Kind::Object)
        CSimStats::VisitFigures(machine.stats, CFigureReader(*figures, missing));
    else
        missing = "figures";
    if (!ReadCount(entry, "machine", 0, maxMachines, index) || !ReadCount(entry, "seed", 0, 4294967295LL, seed) ||
        !ReadCounters(entry.Member("counters"), machine.counters)) {
        if (missing.empty()) missing = "machine, seed or counters";
    }
    machine.index = index;
    machine.seed = static_cast<unsigned int>(seed);
    return missing.empty();
}

}  // namespace

void PrintJsonShardReport(std::FILE* out, const SimOptions& o, const CMachine& start, const CHall& hall, bool partial)
{
    const HallFigures& figures = hall.Figures();
    const std::vector<CSimStats>& stats = hall.MachineStats();
    std::fprintf(out, "{\n  \"kavrim_sim_shard\": {\"format\": %lld, \"version\": \"%s\"},\n", shardFormat,
                 KAVRIM_VERSION);
    PrintHall(out, o, start);
    std::fprintf(out,
                 "  \"shard\": %lld, \"shards\": %lld, \"first_machine\": %lld, \"machine_count\": %zu, \"partial\": "
                 "%s, \"plays\": %lld,\n",
                 o.shard, o.shards, figures.firstMachine, figures.machines.size(), partial ? "true" : "false",
                 figures.totals.plays);
    std::fprintf(out, "  \"machine_list\": [\n");
    for (std::size_t i = 0; i < figures.machines.size(); ++i) {
        const MachineSummary& m = figures.machines[i];
        std::fprintf(out, "    {\"machine\": %lld, \"seed\": %u, \"counters\": ",
                     figures.firstMachine + static_cast<long long>(i), m.seed);
        PrintCounters(out, m.counters);
        std::fprintf(out, ",\n     \"figures\": {");
        CSimStats::VisitFigures(stats[i], CFigureWriter(out));
        std::fprintf(out, "}}%s\n", i + 1 < figures.machines.size() ? "," : "");
    }
    std::fprintf(out, "  ]\n}\n");
}

ShardRead ReadShardReport(std::string_view text, ShardReport& report, std::string& why)
{
    report = ShardReport{};
    const std::size_t opening = text.find_first_not_of(" \t\r\n");
    if (opening == std::string_view::npos) {
        why = "empty";
        return ShardRead::CutShort;
    }
    if (text[opening] != '{') {
        why = "not a JSON object";
        return ShardRead::NotAShard;
    }
    // The machines are taken from the list as it is read; they are checked against the hall
    // once it is all read.
    std::string notWhole;
    const JsonItems machineList{"machine_list", [&](const JsonValue& entry) {
                                    std::string missing;
                                    report.machines.emplace_back();
                                    if (!ReadMachine(entry, report.machines.back(), missing) && notWhole.empty())
                                        notWhole = "machine " + std::to_string(report.machines.back().index) +
                                                   " is not whole (" + missing + ")";
                                }};
    JsonValue root;
    switch (ReadJson(text, root, &machineList)) {
    case JsonRead::Whole: break;
    case JsonRead::CutShort: why = "the report ends before it is whole"; return ShardRead::CutShort;
    case JsonRead::Malformed: why = "not JSON as this program writes it"; return ShardRead::NotAShard;
    }

    const JsonValue* marker = root.Member("kavrim_sim_shard");
    const JsonValue* format = marker ? marker->Member("format") : nullptr;
    const JsonValue* version = marker ? marker->Member("version") : nullptr;
    long long formatRead = 0;
    if (!format || !format->Count(formatRead) || !version || version->kind != JsonValue::Kind::String) {
        why = "no kavrim_sim_shard heading";
        return ShardRead::NotAShard;
    }
    if (formatRead != shardFormat) {
        why = "written in layout " + std::to_string(formatRead) + ", read in layout " + std::to_string(shardFormat);
        return ShardRead::NotAShard;
    }
    report.version = version->text;
    const JsonValue* hall = root.Member("hall");
    if (!hall || hall->kind != JsonValue::Kind::Object) {
        why = "no hall";
        return ShardRead::NotAShard;
    }
    report.hall = *hall;
    if (!ReadHall(*hall, report, why)) return ShardRead::NotAShard;

    long long first = 0, count = 0;
    const JsonValue* partial = root.Member("partial");
    const JsonValue* list = root.Member("machine_list");
    if (!ReadCount(root, "shards", 1, report.options.machines, report.shards) ||
        !ReadCount(root, "shard", 0, report.shards - 1, report.shard) ||
        !ReadCount(root, "first_machine", 0, maxMachines, first) ||
        !ReadCount(root, "machine_count", 0, maxMachines, count) || !partial ||
        partial->kind != JsonValue::Kind::Bool || !list || list->kind != JsonValue::Kind::Array) {
        why = "no shard, shards, first machine, machine count, partial or machine list";
        return ShardRead::NotAShard;
    }
    report.partial = partial->boolean;
    if (!notWhole.empty()) {
        why = notWhole;
        return ShardRead::NotAShard;
    }
    const MachineRange range = ShardRange(report.options.machines, report.shard, report.shards);
    if (first != range.first || count != range.count || report.machines.size() != static_cast<std::size_t>(count)) {
        why = "its machines are not those of shard " + std::to_string(report.shard) + " of " +
              std::to_string(report.shards);
        return ShardRead::NotAShard;
    }
    for (std::size_t i = 0; i < report.machines.size(); ++i) {
        const ShardMachine& machine = report.machines[i];
        if (machine.index != first + static_cast<long long>(i) ||
            machine.seed != MachineSeed(report.options.seed, machine.index)) {
            why = "machine " + std::to_string(machine.index) + " is not where its hall has it";
            return ShardRead::NotAShard;
        }
    }
    return ShardRead::Read;
}

std::string HallDifference(const ShardReport& report, const ShardReport& first)
{
    if (report.version != first.version) return "version " + report.version + ", not " + first.version;
    std::vector<std::pair<std::string, std::string>> mine, theirs;
    Flatten(report.hall, "", mine);
    Flatten(first.hall, "", theirs);
    for (std::size_t i = 0; i < mine.size() || i < theirs.size(); ++i) {
        if (i >= mine.size()) return "no " + theirs[i].first;
        if (i >= theirs.size() || mine[i].first != theirs[i].first) return "a " + mine[i].first + " of its own";
        if (mine[i].second != theirs[i].second)
            return mine[i].first + " " + mine[i].second + ", not " + theirs[i].second;
    }
    if (report.shards != first.shards)
        return "cut into " + std::to_string(report.shards) + " shards, not " + std::to_string(first.shards);
    return "";
}
