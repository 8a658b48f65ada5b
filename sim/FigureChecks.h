// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "sim/CHall.h"
#include "sim/CSimStats.h"

// What a file that comes back from elsewhere (a shard, a checkpoint) is checked by, beyond
// its check value: figures that no run can give. Each says which figure and why, or ""
// when all is well.

// A count or an amount below zero, parts that do not add up to their total, more of a kind
// than of what it is a kind of. `finished`: the run's last blocks have been judged, as in a
// shard (not so in a run stopped between two plays).
std::string ImpossibleFigure(const CSimStats& stats, bool finished);

// A machine that started from `start` and staked `plays` paid plays holds counters that keep
// the machine's relation (totalPlays = bankUnits + potUnits + paidUnits), as many plays more
// than its start, and one unit in the pot for every fifth of them.
std::string CounterFault(const MachineCounters& start, const MachineCounters& end, long long plays);
