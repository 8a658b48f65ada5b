// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

#include "machine/Symbols.h"
#include "sim/CSimStats.h"
#include "sim/SimOptions.h"

class CMachine;

// The report of a run: what was played and paid, the return with its interval, the prizes
// drawn against the shares the machine is built for, the offers, bonus and features, the
// cycle checks and the machine's final counters. Text for people, JSON for scripts; both
// depend only on the options and the run, so one seed gives one report. A partial report
// (the run was interrupted) says so first.
void PrintReport(std::FILE* out, const SimOptions& options, const CSimStats& stats, const CMachine& machine,
                 bool partial = false);
void PrintJsonReport(std::FILE* out, const SimOptions& options, const CSimStats& stats, const CMachine& machine,
                     bool partial = false);

// The parts a hall's report shares with a machine's: the player's line, every figure from
// the money to the cycles, the line of an interrupted run; and the same in JSON.
void PrintPlayerLine(std::FILE* out, const SimOptions& options);
void PrintFigures(std::FILE* out, const CSimStats& stats);
void PrintPartialLine(std::FILE* out, long long done, long long wanted);
// The machine's counters, under "Final counters", and whether they add up.
void PrintFinalCounters(std::FILE* out, const CMachine& machine);
void PrintJsonFigures(std::FILE* out, const SimOptions& options, const CSimStats& stats);
void PrintJsonPartial(std::FILE* out, long long wanted);

// text as a JSON string, quoted and escaped.
void PrintJsonString(std::FILE* out, const char* text);

double Percent(double part, double whole);
double Percent(long long part, long long whole);
double Euros(long long cents);

// The designed share, in per cent of the prize draws, of each symbol (Bell: three bells).
extern const double designedDrawShare[baseSymbolCount];
