// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "sim/CHall.h"
#include "sim/CSimStats.h"
#include "sim/HallJson.h"
#include "sim/Json.h"
#include "sim/MachineEntry.h"

// The report of one shard of a hall, for `kavrim-sim merge`: the hall it belongs to (the
// program, the options and the start), which shard of how many it is, and its machines.
// Merged in order, the shards' machines give the very numbers the whole hall would.
struct ShardReport {
    HallOrigin origin;
    long long shard = 0, shards = 0;
    bool partial = false;
    std::vector<PlayedMachine> machines;
};

// The report of the shard a hall played.
ShardReport ShardOf(const SimOptions& options, const CMachine& start, const CHall& hall, bool partial);

// Writes it as JSON, doubles to their last bit, each machine with a check over its own
// entry and the whole with a check over the rest, the way a values file carries one.
void PrintJsonShardReport(std::FILE* out, const ShardReport& report);

enum class ShardRead {
    Read,
    CutShort,   // the front of a report, whose end is missing
    NotAShard,  // not JSON, or not a shard report as this program writes them
    Unsound,    // a shard report with a figure that cannot be, or one changed since it was written
};

// Reads a shard report; when it is not one, `why` says in a few words what is wrong, naming
// the machine and the figure where it can.
ShardRead ReadShardReport(std::string_view text, ShardReport& report, std::string& why);

// The first difference between the halls of two shard reports, as "--seed 2, not 1", or ""
// when they are of the same hall and version, cut into as many shards.
std::string HallDifference(const ShardReport& report, const ShardReport& first);
