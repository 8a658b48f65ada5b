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
#include "sim/JsonReader.h"
#include "sim/SimOptions.h"

class CMachine;

// The report of one shard of a hall, for `kavrim-sim merge`: the program's version, the
// hall's options and the machine every machine starts from, which shard of how many this
// is, and each of its machines with its index, seed, final counters and every figure of
// its run, doubles to their last bit. Merged in order, the shards' machines give the very
// numbers the whole hall would.
void PrintJsonShardReport(std::FILE* out, const SimOptions& options, const CMachine& start, const CHall& hall,
                          bool partial);

struct ShardMachine {
    long long index = 0;
    unsigned int seed = 0;
    MachineCounters counters;
    CSimStats stats;
};

// A shard report read back.
struct ShardReport {
    std::string version;
    JsonValue hall;          // the hall as written: the shards of one hall write the same
    SimOptions options;      // read from it; valuesFile is not set (see valuesFile below)
    std::string valuesFile;  // empty when the machines started new
    long long shard = 0, shards = 0;
    bool partial = false;
    std::vector<ShardMachine> machines;
};

enum class ShardRead { Read, CutShort, NotAShard };

// Reads a shard report; when it is not one, `why` says in a few words what is wrong.
ShardRead ReadShardReport(std::string_view text, ShardReport& report, std::string& why);

// The first difference between the halls of two shard reports, as "seed 2, not 1", or ""
// when they are of the same hall and version, cut into as many shards.
std::string HallDifference(const ShardReport& report, const ShardReport& first);
