// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a shard report, as `kavrim-sim merge` reads one that came back from another
// machine: reading never crashes, and a report read whole, written again, reads the same.
// The bytes are read twice: as they are, and, when they are a JSON object, with their checks
// made again, so that what lies behind the checks (the figures that cannot be, the machines'
// places in their hall) is reached too.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sim/FigureJson.h"
#include "sim/Json.h"
#include "sim/ShardReport.h"

namespace {

void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "shard report: %s\n", what);
        std::abort();
    }
}

std::string Printed(const ShardReport& report)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    Check(out != nullptr, "no memory to write to");
    PrintJsonShardReport(out, report);
    std::fclose(out);
    std::string printed(text, size);
    std::free(text);
    return printed;
}

bool Same(const ShardReport& a, const ShardReport& b)
{
    if (!OriginDifference(a.origin, b.origin).empty() || a.shard != b.shard || a.shards != b.shards ||
        a.partial != b.partial || a.machines.size() != b.machines.size())
        return false;
    for (std::size_t i = 0; i < a.machines.size(); ++i) {
        const PlayedMachine &x = a.machines[i], &y = b.machines[i];
        if (x.index != y.index || x.seed != y.seed || CountersJson(x.counters) != CountersJson(y.counters) ||
            FiguresJson(x.stats, false) != FiguresJson(y.stats, false))
            return false;
    }
    return true;
}

void ReadAndWriteBack(std::string_view text)
{
    ShardReport report;
    std::string why;
    const ShardRead read = ReadShardReport(text, report, why);
    Check(read == ShardRead::Read || !why.empty(), "a refusal without a reason");
    if (read != ShardRead::Read) return;
    const std::string again = Printed(report);
    ShardReport reread;
    Check(ReadShardReport(again, reread, why) == ShardRead::Read, "a report written back is refused");
    Check(Same(report, reread), "a report written back reads differently");
}

// The object with every check made again, as the writer makes them.
std::string Rechecked(Json report)
{
    auto list = report.find("machine_list");
    if (list != report.end() && list->is_array())
        for (Json& machine : *list)
            if (machine.is_object()) {
                machine.erase("check");
                machine = WithCheck(machine);
            }
    Json machines = list != report.end() ? *list : Json(nullptr);
    report.erase("machine_list");
    report.erase("check");
    report = WithCheck(report);
    if (!machines.is_null()) report["machine_list"] = machines;
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndWriteBack(text);
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_object()) ReadAndWriteBack(Rechecked(parsed));
    return 0;
}
