// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "sim/CHall.h"
#include "sim/CSimStats.h"
#include "sim/Json.h"

// Every figure of a run under the name CSimStats::VisitFigures gives it, doubles to their
// last bit: what a shard keeps of each machine, so that a merged hall adds up the very same
// numbers. With `underWay`, also the blocks, the play and the player under way: a run
// stopped between two plays, as a checkpoint keeps it.
Json FiguresJson(const CSimStats& stats, bool underWay);
// Reads them back. False with the first figure missing, or not a number of its kind, named
// in `missing`.
bool ReadFigures(const Json& figures, CSimStats& stats, bool underWay, std::string& missing);

// A machine's six counters under their names in the values file.
Json CountersJson(const MachineCounters& counters);
// False when one is missing or beyond a 32-bit count.
bool ReadCounters(const Json& object, MachineCounters& counters);
