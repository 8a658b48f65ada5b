// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Merge.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "sim/CHall.h"
#include "sim/HallReport.h"
#include "sim/Report.h"
#include "sim/ReportOutputs.h"
#include "sim/ShardReport.h"
#include "sim/SimOptions.h"

// Joins the JSON reports of a hall's shards into the report of the whole hall. MergeCommand reads
// each file, compares it with the first one read and enters it under its shard number, and goes on
// once no number is left empty. The machines are then summed up in the hall's order and printed
// through WriteReports. Each refusal returns before that call, so bad input writes no report.
const char* const mergeUsage = "usage: kavrim-sim merge [--json] [--output FILE] [--json-output FILE] SHARD.json...\n"
                               "Reads the shard reports of one hall (kavrim-sim --machines K --shard I/N --json)\n"
                               "and prints the hall's report, the same as the run of the whole hall.\n"
                               "\n"
                               "  --json               the report as JSON\n"
                               "  --output FILE        the report to FILE rather than to standard output\n"
                               "  --json-output FILE   the JSON report to FILE as well\n"
                               "  --help               this text\n"
                               "\n"
                               "The files are written beside their places and renamed once whole: a merge that\n"
                               "fails leaves the reports before as they were. It refuses with status 2, naming\n"
                               "the file, the shard or the figure: shards of different halls (the option, the\n"
                               "start or the version), a shard missing or given twice, a shard that was\n"
                               "interrupted, a figure that cannot be or that no longer matches the shard's check,\n"
                               "and a file that is not a shard report or is cut short.\n";

namespace {

// Gives back the exit status, so that a caller can refuse and leave in one statement.
int Refuse(const std::string& why)
{
    return RefuseCommand("kavrim-sim merge", why);
}

bool Slurp(const char* path, std::string& text)
{
    std::error_code ignored;
    // Opening a directory can succeed on some systems and fail at the first read, so it is asked
    // beforehand. errno is set by hand because the caller prints its text. A path that does not
    // exist gives false here and fails at the open.
    if (std::filesystem::is_directory(path, ignored)) {
        errno = EISDIR;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    // An empty file counts as read, with empty text: the failed insertion marks `all`, not `in`.
    // Judging the content is left to ReadShardReport.
    return !in.bad();
}

// "1, 3 and 4" of a list of shard numbers.
std::string Listed(const std::vector<long long>& shards)
{
    std::string text;
    for (std::size_t i = 0; i < shards.size(); ++i) {
        // " and " goes before the last number, ", " before the others: two shards give "1 and 3",
        // one stands alone.
        if (i > 0) text += i + 1 == shards.size() ? " and " : ", ";
        text += std::to_string(shards[i]);
    }
    return text;
}

}  // namespace

int MergeCommand(int argc, char** argv)
{
    bool json = false;
    const char* output = nullptr;
    const char* jsonOutput = nullptr;
    std::vector<const char*> files;
    // Options and files may come in any order. The arguments are judged from left to right, so
    // --help after an unknown option is not reached.
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const auto is = [argument](const char* option) { return std::strcmp(argument, option) == 0; };
        if (is("--help") || is("-h")) {
            std::fputs(mergeUsage, stdout);
            return 0;
        }
        if (is("--json")) {
            json = true;
        } else if (is("--output") || is("--json-output")) {
            // What follows is taken as a file name even if it begins with '-'. When an option is
            // given twice the last file counts.
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return Refuse(std::string("option ") + argument + " needs a file (see merge --help)");
            (is("--output") ? output : jsonOutput) = argv[++i];
        } else if (argument[0] == '-' && argument[1] != '\0') {
            return Refuse(std::string("unknown option '") + argument + "' (see merge --help)");
        } else {
            // A lone "-" comes here as well and is a file name like the others, not standard
            // input.
            files.push_back(argument);
        }
    }
    if (files.empty()) return Refuse("no shard reports given (see merge --help)");

    std::vector<ShardReport> shards;
    std::vector<const char*> fileOfShard;  // by shard number, once the first file is read
    for (const char* file : files) {
        std::string text, why;
        if (!Slurp(file, text)) return Refuse(std::string(file) + ": cannot be read: " + std::strerror(errno));
        ShardReport report;
        switch (ReadShardReport(text, report, why)) {
        case ShardRead::Read: break;
        case ShardRead::CutShort: return Refuse(std::string(file) + ": cut short: " + why);
        case ShardRead::NotAShard: return Refuse(std::string(file) + ": not a kavrim-sim shard report: " + why);
        case ShardRead::Unsound: return Refuse(std::string(file) + ": " + why);
        }
        const std::string which = "shard " + std::to_string(report.shard) + " of " + std::to_string(report.shards);
        if (!shards.empty()) {
            // Comparing with the first report is enough: if each agrees with it, they all belong
            // to one hall. It comes before the test for an interrupted shard, so a foreign shard
            // is named as such even when it is partial.
            const std::string difference = HallDifference(report, shards.front());
            if (!difference.empty())
                return Refuse(std::string(file) + ": a shard of another hall than " + files.front() +
                              "'s: " + difference);
        } else {
            // The first report sets how many shards there must be; null marks a number not seen
            // yet.
            fileOfShard.assign(static_cast<std::size_t>(report.shards), nullptr);
        }
        if (report.partial) return Refuse(std::string(file) + ": " + which + " was interrupted: its report is partial");
        // A reference to the slot, so one lookup serves both to find an earlier file of this
        // number and to enter this one. The shard number must be below the count the first report
        // gave.
        const char*& seen = fileOfShard[static_cast<std::size_t>(report.shard)];
        if (seen) return Refuse(which + " given twice: " + seen + " and " + file);
        seen = file;
        shards.push_back(std::move(report));
    }
    std::vector<long long> missing;
    // With shards 0 and 2 of 4 given, this collects 1 and 3, and the message reads "shards 1 and 3
    // of 4 are missing".
    for (std::size_t shard = 0; shard < fileOfShard.size(); ++shard)
        if (!fileOfShard[shard]) missing.push_back(static_cast<long long>(shard));
    if (!missing.empty())
        return Refuse((missing.size() == 1 ? "shard " : "shards ") + Listed(missing) + " of " +
                      std::to_string(fileOfShard.size()) + (missing.size() == 1 ? " is" : " are") + " missing");

    // The machines in the hall's order, their figures added up in that order, as the hall
    // adds them: the doubles come out the same to the last bit.
    std::vector<const ShardReport*> inOrder(fileOfShard.size());
    // The files may come in any order; this puts them by number. The pointers stay good because
    // `shards` no longer grows, and none is left null since no shard is missing.
    for (const ShardReport& report : shards) inOrder[static_cast<std::size_t>(report.shard)] = &report;
    HallFigures hall;
    for (const ShardReport* report : inOrder) {
        for (const PlayedMachine& machine : report->machines) {
            // The summary is kept for each machine, while its full figures go into the totals.
            hall.machines.push_back(Summarize(machine.seed, machine.stats, machine.counters));
            hall.totals.Add(machine.stats);
        }
    }
    // The first report can speak for all, as HallDifference found none that differs from it.
    const HallOrigin& origin = shards.front().origin;
    const SimOptions options = origin.Options();
    // The version written in the shards, not that of the program merging them. It points into
    // `shards`, which outlives the printing.
    const char* version = origin.version.c_str();
    // The format is a parameter and not taken from `json`, since --json-output can ask for JSON
    // beside a text report.
    const auto print = [&](std::FILE* out, bool asJson) {
        if (options.machines == 1) {
            // A hall of one machine reports as the machine alone, as its run does.
            const PlayedMachine& alone = inOrder.front()->machines.front();
            // A shard keeps a machine's counters rather than the machine, so one is made from them
            // for the single report.
            const CMachine machine = alone.counters.Machine();
            if (asJson)
                PrintJsonReport(out, options, alone.stats, machine, false, version);
            else
                PrintReport(out, options, alone.stats, machine);
        } else if (asJson) {
            // Never partial: an interrupted shard has been refused above.
            PrintJsonHallReport(out, options, hall, false, version);
        } else {
            PrintHallReport(out, options, hall);
        }
    };
    std::string why;
    // A null `output` or `jsonOutput` means the option was not given. A failure to write ends with
    // status 1, apart from the status for refused input.
    if (!WriteReports(output, json, jsonOutput, print, why)) {
        std::fprintf(stderr, "kavrim-sim merge: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
