// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

#include "sim/CHall.h"
#include "sim/Json.h"
#include "sim/SimOptions.h"

// The report of a hall: the figures of all its plays together, as a machine's report gives
// them, then the spread between the machines (lowest and highest return, how many kept
// every cycle and every series above its floor), each machine's seed and figures, so any
// one can be replayed alone, and the machines' counters added up. It depends only on the
// options, never on the threads that played. With options.shards set the text is the
// report of that one shard, and says so.
void PrintHallReport(std::FILE* out, const SimOptions& options, const HallFigures& hall, bool partial = false);
void PrintJsonHallReport(std::FILE* out, const SimOptions& options, const HallFigures& hall, bool partial = false,
                         const char* version = SimVersion());
// The JSON report as a value, its machines all in it; with options.keepTrails it holds the
// running return as well.
Json JsonHallReport(const SimOptions& options, const HallFigures& hall, bool partial = false,
                    const char* version = SimVersion());

// A machine's return, in per cent.
double MachineReturn(const MachineSummary& machine);
