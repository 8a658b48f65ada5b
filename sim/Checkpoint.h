// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "sim/CHall.h"
#include "sim/HallJson.h"

// A run's whole state, kept in a file while it plays so that it can be taken up where it
// stood: the hall it plays (program, options, start), which shard of it, each machine that
// has played all its plays with its figures, and each machine stopped between two plays with
// everything it holds. Machines not listed have not begun.
struct Checkpoint {
    HallOrigin origin;
    long long shard = 0, shards = 0;  // 0 shards: the whole hall
    HallStanding standing;
};

// The checkpoint of a hall whose machines all stand between two plays.
Checkpoint CheckpointOf(const SimOptions& options, const CMachine& start, const CHall& hall);

// Writes it beside `path` and renames it over the one before, with a check over every
// figure; false with the reason in why, the checkpoint before left as it was.
bool SaveCheckpoint(const char* path, const Checkpoint& checkpoint, std::string& why);

enum class CheckpointLoad {
    Loaded,
    Missing,  // no file: the run begins
    Refused,  // not a checkpoint this program can take up, or changed since it was written
};
CheckpointLoad LoadCheckpoint(const char* path, Checkpoint& checkpoint, std::string& why);

// How a checkpoint differs from the run of these options from this start: "--plays 5000,
// not 6000", "shard 1/3, not 2/3"; "" when the run can take it up.
std::string CheckpointDifference(const Checkpoint& checkpoint, const SimOptions& options, const CMachine& start);
