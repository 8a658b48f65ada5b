// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/MachineEntry.h"

#include "sim/FigureChecks.h"
#include "sim/FigureJson.h"

// Turns a machine that has played into a JSON entry and back, and judges whether an entry read
// back can belong to a given hall. Reading stops at the first member that is absent or out of
// range and names it. MachineFault judges the values themselves, so it belongs after a successful
// read.
Json MachineEntryJson(const PlayedMachine& m)
{
    return {{"machine", m.index},
            {"seed", m.seed},
            {"counters", CountersJson(m.counters)},
            {"figures", FiguresJson(m.stats, false)}};
}

bool ReadMachineEntry(const Json& entry, PlayedMachine& machine, std::string& missing)
{
    long long index = -1, seed = -1;
    const Json *counters = JsonMember(entry, "counters"), *figures = JsonMember(entry, "figures");
    missing.clear();
    if (!JsonCountIn(entry, "machine", 0, maxMachines - 1, index))
        missing = "machine";
    else if (!JsonCountIn(entry, "seed", 0, 4294967295LL, seed))
        missing = "seed";
    else if (!counters || !ReadCounters(*counters, machine.counters))
        missing = "counters";
    else if (!figures)
        missing = "figures";
    else
        ReadFigures(*figures, machine.stats, false, missing);
    // Reached after a failure too, with -1 for what was not read, so the machine is to be used on
    // true alone.
    machine.index = index;
    machine.seed = static_cast<unsigned int>(seed);
    return missing.empty();
}

std::string MachineFault(const PlayedMachine& machine, const MachineCounters& start, long long plays, bool partial)
{
    std::string fault = ImpossibleFigure(machine.stats, true);
    // With 1000 plays a machine, 400 passes when partial, and 1001 in neither case.
    if (fault.empty() && (partial ? machine.stats.plays > plays : machine.stats.plays != plays))
        fault = "plays " + std::to_string(machine.stats.plays) + " where the hall plays " + std::to_string(plays) +
                " a machine";
    if (fault.empty()) fault = CounterFault(start, machine.counters, machine.stats.plays);
    return fault;
}
