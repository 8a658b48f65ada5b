// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "machine/CMachine.h"
#include "sim/Json.h"
#include "sim/SimOptions.h"

// What makes runs parts of one hall: the program that played them, the options that decide
// the plays (DecidingOptions) and the machine every machine starts from, as its values file
// keeps it (the six counters, the reels' three rows and the board). The shards of a hall
// share it, and so do a checkpoint and the run that takes it up.
struct HallOrigin {
    std::string version;
    SimOptions options;      // as read; its valuesFile is left unset: Options() sets it
    std::string valuesFile;  // "" when the machines start new
    CMachine start;

    // The options, their valuesFile pointing into this origin.
    SimOptions Options() const;
};

// The origin of a run with these options from this start, written by this program.
HallOrigin OriginOf(const SimOptions& options, const CMachine& start);

// The hall as a JSON object: the options under names that say their units, the policies in
// the words of the options, and the start.
Json HallJson(const HallOrigin& origin);
// Reads what HallJson wrote (all but the version, which the file keeps elsewhere); false
// with `why` when something is missing or cannot be.
bool ReadHall(const Json& hall, HallOrigin& origin, std::string& why);

// The first difference of a from b, as a person reads it: "version 1.1.0, not 1.2.0",
// "--hold best, not pair", "machines that start from bankUnits 7, not 0"; "" when they are
// the same hall.
std::string OriginDifference(const HallOrigin& a, const HallOrigin& b);
