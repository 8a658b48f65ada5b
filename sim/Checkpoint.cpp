// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Checkpoint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "sim/FigureChecks.h"
#include "sim/Json.h"
#include "sim/MachineEntry.h"
#include "sim/MachineJson.h"
#include "sim/OutputFile.h"

namespace {

// Written into the heading and handed to ReadHeading on loading, so the number has to move along
// with the layout of the file.
constexpr long long checkpointFormat = 2;
constexpr const char* heading = "kavrim_sim_checkpoint";

// The two sizes let LoadCheckpoint notice entries that were removed or added. The machines
// themselves are written separately by SaveCheckpoint.
Json Head(const Checkpoint& c)
{
    return {{heading, HeadingJson(checkpointFormat, c.origin.version)},
            {"hall", HallJson(c.origin)},
            {"shard", c.shard},
            {"shards", c.shards},
            {"played", c.standing.played.size()},
            {"stopped", c.standing.stopped.size()}};
}

// The "state" member is what ReadEntry tells a stopped machine from a played one by, so a played
// entry must not have one.
Json StoppedJson(const StoppedMachine& m, unsigned int seed)
{
    return {{"machine", m.index}, {"seed", seed}, {"state", MachineStateJson(m.machine)}, {"run", RunStateJson(m.run)}};
}

// A machine of the list read back as it was written, or what is wrong with it.
std::string ReadEntry(const Json& entry, Checkpoint& c)
{
    // Either pointer is null when its member is absent; without a state the entry is read as a
    // played machine.
    const Json *state = JsonMember(entry, "state"), *run = JsonMember(entry, "run");
    std::string missing;
    if (!state) {
        // The machine is appended before it is read, so a faulty entry stays in the list half
        // filled. That does no harm as long as the fault makes the load refuse the whole
        // checkpoint.
        PlayedMachine& machine = c.standing.played.emplace_back();
        if (!ReadMachineEntry(entry, machine, missing)) return "a machine of its list is not whole (" + missing + ")";
        return "";
    }
    StoppedMachine& machine = c.standing.stopped.emplace_back();
    if (!JsonCountIn(entry, "machine", 0, maxMachines - 1, machine.index)) return "a machine of its list has no index";
    // The order matters: run is tested before it is dereferenced. If the run is absent, nothing
    // has filled in missing, and the message names "run" itself.
    if (!ReadMachineState(*state, machine.machine, missing) || !run || !ReadRunState(*run, machine.run, missing))
        return "machine " + std::to_string(machine.index) + " is not whole (" + (missing.empty() ? "run" : missing) +
               ")";
    return "";
}

// A reel or board cell that holds no symbol, which no play could then draw.
std::string SymbolFault(const CMachine& m)
{
    // Stops at the first cell outside its range; base reels and upper board have different symbol
    // counts.
    for (const auto& reel : m.reels)
        for (int symbol : reel)
            if (symbol < 0 || symbol >= baseSymbolCount) return "a reel holds " + std::to_string(symbol);
    for (int symbol : m.upperBoard)
        if (symbol < 0 || symbol >= upperSymbolCount) return "the board holds " + std::to_string(symbol);
    return "";
}

// What cannot be in the machines of a checkpoint of a run of these options: a machine
// outside its range or out of order, a figure that cannot be, a stopped machine that does
// not stand between two plays.
std::string StandingFault(const Checkpoint& c)
{
    const SimOptions& o = c.origin.options;
    // Without shards the range is the whole hall, from machine 0.
    const MachineRange range = c.shards > 0 ? ShardRange(o.machines, c.shard, c.shards) : MachineRange{0, o.machines};
    const MachineCounters start = MachineCounters::Of(c.origin.start);
    // Once the only machine has played there is nothing left to go on with, so such a run cannot
    // have left a checkpoint.
    if (o.machines == 1 && !c.standing.played.empty()) return "its only machine has played, yet the run goes on";
    // Starting at -1 lets machine 0 pass. Each index must then exceed the one before, which
    // refuses duplicates as well as disorder: 0, 2, 2 fails at the second 2.
    long long last = -1;
    for (const PlayedMachine& m : c.standing.played) {
        const std::string which = "machine " + std::to_string(m.index);
        if (m.index < range.first || m.index >= range.first + range.count || m.index <= last ||
            m.seed != MachineSeed(o.seed, m.index))
            return which + " is not where its hall has it";
        last = m.index;
        const std::string fault = MachineFault(m, start, o.plays, false);
        if (!fault.empty()) return which + ": " + fault;
    }
    // Started afresh, because the stopped machines are in order among themselves and may have
    // lower indexes than the played ones.
    last = -1;
    for (const StoppedMachine& m : c.standing.stopped) {
        const std::string which = "machine " + std::to_string(m.index);
        if (m.index < range.first || m.index >= range.first + range.count || m.index <= last)
            return which + " is not where its hall has it";
        last = m.index;
        // The played machines are in order: a search finds one stopped as well.
        const auto played = std::lower_bound(c.standing.played.begin(), c.standing.played.end(), m.index,
                                             [](const PlayedMachine& p, long long index) { return p.index < index; });
        // The search gives the first played index that is not lower, so it must still be compared.
        // With 0, 1 and 4 played, a stopped 2 finds 4, which is no clash.
        if (played != c.standing.played.end() && played->index == m.index) return which + " has played and is stopped";
        // From here each check runs only while no fault is known, so the first one found is the
        // one reported.
        std::string fault = ImpossibleFigure(m.run.stats, false);
        // A machine that has reached its number of plays belongs in the other list.
        if (fault.empty() && m.run.stats.plays >= o.plays)
            fault = "plays " + std::to_string(m.run.stats.plays) + ", all its plays, yet it is stopped";
        if (fault.empty()) fault = CounterFault(start, MachineCounters::Of(m.machine), m.run.stats.plays);
        // Run returns without a failure only when both games are idle, so a machine in any other
        // state was not stopped between two plays.
        if (fault.empty() && (m.machine.baseState != BaseIdle || m.machine.upperState != UpperIdle))
            fault = "it does not stand between two plays";
        if (fault.empty()) fault = SymbolFault(m.machine);
        if (!fault.empty()) return which + ": " + fault;
    }
    return "";
}

}  // namespace

// Keeps the origin and the shard next to the machines, so that CheckpointDifference can later tell
// whether a run has the same options and start.
Checkpoint CheckpointOf(const SimOptions& options, const CMachine& start, const CHall& hall)
{
    Checkpoint checkpoint;
    checkpoint.origin = OriginOf(options, start);
    checkpoint.shard = options.shard;
    checkpoint.shards = options.shards;
    checkpoint.standing = hall.Standing();
    return checkpoint;
}

bool SaveCheckpoint(const char* path, const Checkpoint& c, std::string& why)
{
    COutputFile output;
    if (!output.Open(path, why)) return false;
    const std::vector<PlayedMachine>& played = c.standing.played;
    const std::vector<StoppedMachine>& stopped = c.standing.stopped;
    // One index runs through both lists, the played machines first: with 3 played and 2 stopped, 3
    // is the first stopped machine. Each entry is built only when it is asked for.
    PrintCheckedList(output.File(), Head(c), played.size() + stopped.size(), [&](std::size_t i) {
        if (i < played.size()) return MachineEntryJson(played[i]);
        const StoppedMachine& m = stopped[i - played.size()];
        // The seed is worked out again from the hall's seed and the machine's index.
        return StoppedJson(m, MachineSeed(c.origin.options.seed, m.index));
    });
    return output.Commit(why);
}

// The checkpoint may be used only after Loaded: it is emptied at the start, and a refused file can
// leave it partly filled. Missing is kept apart from Refused and sets no reason.
CheckpointLoad LoadCheckpoint(const char* path, Checkpoint& c, std::string& why)
{
    c = Checkpoint{};
    struct stat status {};
    // Only a path that does not exist counts as missing. After any other error status stays
    // zeroed, so it is not taken for a folder, and opening the file decides.
    if (::stat(path, &status) != 0 && errno == ENOENT) return CheckpointLoad::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in || S_ISDIR(status.st_mode)) {
        why = S_ISDIR(status.st_mode) ? "a folder, not a file" : std::strerror(errno);
        return CheckpointLoad::Refused;
    }
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();

    std::string entryFault, unchecked;
    Json root;
    // Each entry is handed over as it is read and goes straight into the checkpoint, so the
    // machines never stand in root all together. Reading goes on after a fault, but only the first
    // is kept.
    const JsonRead read = ReadJson(text, root, machineListName, [&](Json&& entry) {
        const std::string fault = ReadEntry(entry, c);
        if (!fault.empty() && entryFault.empty()) entryFault = fault;
        // The check of an entry is looked at only if its content could be read. It is noted apart,
        // because a more telling fault found later takes precedence.
        if (fault.empty() && !CheckHolds(entry) && unchecked.empty()) unchecked = "its machines";
    });
    if (read != JsonRead::Whole) {
        why = read == JsonRead::CutShort ? "cut short" : "not JSON";
        return CheckpointLoad::Refused;
    }
    if (!ReadHeading(root, heading, checkpointFormat, c.origin.version, why)) {
        // rfind with position 0 tests whether the reason begins with "no ", in which case it is
        // replaced by one that names the kind of file.
        if (why.rfind("no ", 0) == 0) why = "not a kavrim-sim checkpoint";
        return CheckpointLoad::Refused;
    }
    long long played = 0, stopped = 0;
    const Json* hall = JsonMember(root, "hall");
    if (!hall || !ReadHall(*hall, c.origin, why)) {
        if (!hall) why = "no hall";
        return CheckpointLoad::Refused;
    }
    const Json* list = JsonMember(root, machineListName);
    // Read in this order because each bound needs the value before it: the hall gives the limit
    // for shards, and shards the one for shard. With 4 shards, shard may be 0 to 3; with none,
    // only 0. The list must be empty, as its entries were taken out during reading.
    if (!JsonCountIn(root, "shards", 0, c.origin.options.machines, c.shards) ||
        !JsonCountIn(root, "shard", 0, c.shards > 0 ? c.shards - 1 : 0, c.shard) ||
        !JsonCountIn(root, "played", 0, maxMachines, played) ||
        !JsonCountIn(root, "stopped", 0, maxMachines, stopped) || !list || !list->is_array() || !list->empty()) {
        why = "no shard, shards, played, stopped or machine list";
        return CheckpointLoad::Refused;
    }
    // The sizes written in the head must match the entries read, which shows up a machine that was
    // cut out whole.
    if (entryFault.empty() && (c.standing.played.size() != static_cast<std::size_t>(played) ||
                               c.standing.stopped.size() != static_cast<std::size_t>(stopped)))
        entryFault = "its machine list is not whole";
    // Needs the hall and the shard read above, as the range, the seeds and the number of plays
    // come from them.
    if (entryFault.empty()) entryFault = StandingFault(c);
    // The emptied list is taken out before the check of root, which then covers the other members
    // of the head.
    root.erase(machineListName);
    // The checks come last, so a figure that cannot be is reported by name rather than as a mere
    // mismatch.
    if (entryFault.empty() && !unchecked.empty()) entryFault = unchecked + " do not match their check";
    if (entryFault.empty() && !CheckHolds(root)) entryFault = "it does not match its check";
    if (!entryFault.empty()) {
        why = entryFault + ": changed since it was written, or not by this program";
        return CheckpointLoad::Refused;
    }
    return CheckpointLoad::Loaded;
}

// Gives the first difference found, or "" when the run may go on from the checkpoint. The origin
// is compared before the shard.
std::string CheckpointDifference(const Checkpoint& checkpoint, const SimOptions& options, const CMachine& start)
{
    const std::string difference = OriginDifference(checkpoint.origin, OriginOf(options, start));
    if (!difference.empty()) return difference;
    // A run without shards is shown as "(none)", so a checkpoint of shard 2 of 8 met by such a run
    // reads "--shard 2/8, not (none)".
    auto shardWord = [](long long shard, long long shards) {
        return shards > 0 ? std::to_string(shard) + "/" + std::to_string(shards) : std::string("(none)");
    };
    if (checkpoint.shard != options.shard || checkpoint.shards != options.shards)
        return "--shard " + shardWord(checkpoint.shard, checkpoint.shards) + ", not " +
               shardWord(options.shard, options.shards);
    return "";
}
