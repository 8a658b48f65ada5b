// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

#include "sim/CSimStats.h"
#include "sim/SimOptions.h"

class CMachine;

// The report of a run: what was played and paid, the return with its interval, the prizes
// drawn against the shares the machine is built for, the offers, bonus and features, the
// cycle checks and the machine's final counters. Text for people, JSON for scripts; both
// depend only on the options and the run, so one seed gives one report.
void PrintReport(std::FILE* out, const SimOptions& options, const CSimStats& stats, const CMachine& machine);
void PrintJsonReport(std::FILE* out, const SimOptions& options, const CSimStats& stats, const CMachine& machine);

// The designed share, in per cent of the prize draws, of each symbol (Bell: three bells).
extern const double designedDrawShare[9];
