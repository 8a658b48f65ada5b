// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/ShardReport.h"

#include <climits>
#include <cstddef>
#include <string>
#include <utility>

#include "machine/CMachine.h"
#include "sim/MachineEntry.h"

namespace {

// The layout of the report; a reader of another layout refuses it. Layout 1 had no checks
// and named the policies by number, layout 2 no wins by amount, players or distributions.
constexpr long long shardFormat = 3;
// The member that marks the file as a shard report; Head writes it, and ReadShardReport asks for
// it before it looks at the hall.
constexpr const char* heading = "kavrim_sim_shard";

// The report without its machines: what the check of the whole is over.
Json Head(const ShardReport& r)
{
    // Only the first machine comes from the computed range. The count and the plays are taken from
    // the machines held, and the reader compares them with the range and with its own sum.
    const MachineRange range = ShardRange(r.origin.options.machines, r.shard, r.shards);
    long long plays = 0;
    for (const PlayedMachine& machine : r.machines) plays += machine.stats.plays;
    return {{heading, HeadingJson(shardFormat, r.origin.version)},
            {"hall", HallJson(r.origin)},
            {"shard", r.shard},
            {"shards", r.shards},
            {"first_machine", range.first},
            {"machine_count", r.machines.size()},
            {"partial", r.partial},
            {"plays", plays}};
}

}  // namespace

// Joins two lists of the hall by position: the summaries give seed and counters, MachineStats()
// the statistics. The index stored is the machine's number in the whole hall, so with firstMachine
// 5 the entry at i = 2 is machine 7.
ShardReport ShardOf(const SimOptions& options, const CMachine& start, const CHall& hall, bool partial)
{
    ShardReport report;
    report.origin = OriginOf(options, start);
    report.shard = options.shard;
    report.shards = options.shards;
    report.partial = partial;
    const HallFigures& figures = hall.Figures();
    for (std::size_t i = 0; i < figures.machines.size(); ++i) {
        const MachineSummary& m = figures.machines[i];
        report.machines.push_back(
            {figures.firstMachine + static_cast<long long>(i), m.seed, m.counters, hall.MachineStats()[i]});
    }
    return report;
}

void PrintJsonShardReport(std::FILE* out, const ShardReport& report)
{
    // The entries are made one at a time as the writer asks for them, so the whole list need not
    // be built as one value here.
    PrintCheckedList(out, Head(report), report.machines.size(),
                     [&report](std::size_t i) { return MachineEntryJson(report.machines[i]); });
}

ShardRead ReadShardReport(std::string_view text, ShardReport& report, std::string& why)
{
    // Starts from an empty report, so machines from an earlier read into the same object do not
    // mix with these.
    report = ShardReport{};
    // A file of nothing but white space counts as cut short, not as foreign: it may be a report
    // whose writing had barely begun.
    const std::size_t opening = text.find_first_not_of(" \t\r\n");
    if (opening == std::string_view::npos) {
        why = "empty";
        return ShardRead::CutShort;
    }
    if (text[opening] != '{') {
        why = "not a JSON object";
        return ShardRead::NotAShard;
    }
    // The machines are taken from the list as it is read, each checked against its own
    // check; against the hall once it is all read.
    std::string notWhole, unchecked;
    Json root;
    switch (ReadJson(text, root, machineListName, [&](Json&& entry) {
        PlayedMachine& machine = report.machines.emplace_back();
        std::string missing;
        // A faulty entry does not stop the reading. The first fault of each kind is kept and
        // judged later, so that a cut-off text, a foreign heading or another hall is reported
        // before it.
        if (!ReadMachineEntry(entry, machine, missing)) {
            if (notWhole.empty())
                notWhole = (machine.index >= 0 ? "machine " + std::to_string(machine.index) : "a machine of its list") +
                           " is not whole (" + missing + ")";
        } else if (!CheckHolds(entry) && unchecked.empty()) {
            unchecked = "machine " + std::to_string(machine.index) +
                        ": its figures do not match their check: changed since they were written";
        }
    })) {
    case JsonRead::Whole: break;
    case JsonRead::CutShort: why = "the report ends before it is whole"; return ShardRead::CutShort;
    case JsonRead::Malformed: why = "not JSON"; return ShardRead::NotAShard;
    }

    if (!ReadHeading(root, heading, shardFormat, report.origin.version, why)) return ShardRead::NotAShard;
    const Json* hall = JsonMember(root, "hall");
    if (!hall) {
        why = "no hall";
        return ShardRead::NotAShard;
    }
    if (!ReadHall(*hall, report.origin, why)) return ShardRead::NotAShard;

    long long first = 0, count = 0, plays = 0;
    const SimOptions& o = report.origin.options;
    const Json *partial = JsonMember(root, "partial"), *list = JsonMember(root, machineListName);
    // The order matters: shards is read first because it bounds shard. With 4 shards, shard must
    // lie in 0 to 3; shards itself may not exceed the hall's machines.
    if (!JsonCountIn(root, "shards", 1, o.machines, report.shards) ||
        !JsonCountIn(root, "shard", 0, report.shards - 1, report.shard) ||
        !JsonCountIn(root, "first_machine", 0, maxMachines, first) ||
        !JsonCountIn(root, "machine_count", 0, maxMachines, count) ||
        !JsonCountIn(root, "plays", 0, LLONG_MAX, plays) || !partial || !partial->is_boolean() || !list ||
        !list->is_array()) {
        why = "no shard, shards, first machine, machine count, plays, partial or machine list";
        return ShardRead::NotAShard;
    }
    report.partial = partial->get<bool>();
    // The callback took the machines out as they were read, so whatever is still in the list was
    // not handed over as a machine.
    if (!list->empty()) notWhole = "its machine list holds something else than machines";
    if (!notWhole.empty()) {
        why = notWhole;
        return ShardRead::NotAShard;
    }
    const MachineRange range = ShardRange(o.machines, report.shard, report.shards);
    // The range is worked out again from the hall and the shard number. The stated first machine
    // and count, and the number of entries read, must all agree with it.
    if (first != range.first || count != range.count || report.machines.size() != static_cast<std::size_t>(count)) {
        why = "its machines are not those of shard " + std::to_string(report.shard) + " of " +
              std::to_string(report.shards);
        return ShardRead::NotAShard;
    }
    long long played = 0;
    for (std::size_t i = 0; i < report.machines.size(); ++i) {
        const PlayedMachine& machine = report.machines[i];
        // Entries must follow each other without gaps from first, each with the seed that the
        // hall's seed and its index give. This catches swapped, repeated and foreign machines.
        if (machine.index != first + static_cast<long long>(i) || machine.seed != MachineSeed(o.seed, machine.index)) {
            why = "machine " + std::to_string(machine.index) + " is not where its hall has it";
            return ShardRead::NotAShard;
        }
        // Judged against the counters of the common start, the plays asked for and whether the run
        // was partial. A fault here means the report has the right form but impossible figures,
        // hence Unsound.
        const std::string fault =
            MachineFault(machine, MachineCounters::Of(report.origin.start), o.plays, report.partial);
        if (!fault.empty()) {
            why = "machine " + std::to_string(machine.index) + ": " + fault;
            return ShardRead::Unsound;
        }
        played += machine.stats.plays;
    }
    if (plays != played) {
        why = "plays " + std::to_string(plays) + " is not the plays of its machines (" + std::to_string(played) + ")";
        return ShardRead::Unsound;
    }
    // Reported only after the figures themselves were judged, so an impossible figure is named
    // rather than just a check that fails.
    if (!unchecked.empty()) {
        why = unchecked;
        return ShardRead::Unsound;
    }
    // The writer's check covers Head, which has no machine list. The emptied list must go before
    // the check is worked out, or the two would not cover the same members.
    root.erase(machineListName);
    if (!CheckHolds(root)) {
        why = "its hall or its heading does not match its check: changed since it was written";
        return ShardRead::Unsound;
    }
    return ShardRead::Read;
}

std::string HallDifference(const ShardReport& report, const ShardReport& first)
{
    // The origin comes first, since another seed or version tells more than another number of
    // shards. The text speaks from the side of report: its own value, then "not" that of first.
    const std::string difference = OriginDifference(report.origin, first.origin);
    if (!difference.empty()) return difference;
    if (report.shards != first.shards)
        return "cut into " + std::to_string(report.shards) + " shards, not " + std::to_string(first.shards);
    return "";
}
