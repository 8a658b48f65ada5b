// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "sim/CHall.h"
#include "sim/CSimStats.h"
#include "sim/Json.h"

// A machine that has played, as a shard or a checkpoint keeps it: one JSON object of its
// index ("machine"), seed, counters and figures.
Json MachineEntryJson(const PlayedMachine& machine);
// Reads it back; false with what is missing named in `missing`.
bool ReadMachineEntry(const Json& entry, PlayedMachine& machine, std::string& missing);

// What cannot be in the entry of a machine of a hall that starts from `start` and plays
// `plays` paid plays a machine (fewer when `partial`): a figure that cannot be, counters
// that break the machine's relation, or more or fewer plays. "" when all can be.
std::string MachineFault(const PlayedMachine& machine, const MachineCounters& start, long long plays, bool partial);
