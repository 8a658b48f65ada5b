// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

#include "machine/Symbols.h"
#include "sim/CSimStats.h"
#include "sim/Json.h"
#include "sim/SimOptions.h"
#include "sim/WinReport.h"

class CMachine;

// The report of a run: what was played and paid, the return with its interval, the prizes
// drawn against the shares the machine is built for, the offers, bonus and features, the
// cycle checks and the machine's final counters. Text for people, JSON for scripts; both
// depend only on the options and the run, so one seed gives one report. A partial report
// (the run was interrupted) says so first. The JSON names the version of the program that
// played.
void PrintReport(std::FILE* out, const SimOptions& options, const CSimStats& stats, const CMachine& machine,
                 bool partial = false);
void PrintJsonReport(std::FILE* out, const SimOptions& options, const CSimStats& stats, const CMachine& machine,
                     bool partial = false, const char* version = SimVersion());
// The JSON report as a value; with options.keepTrails it holds the running return as well.
Json JsonReport(const SimOptions& options, const CSimStats& stats, const CMachine& machine, bool partial = false,
                const char* version = SimVersion());

// The parts a hall's report shares with a machine's: the player's line, every figure from
// the money to the players, the line of an interrupted run; and the same in JSON. The
// largest win is named where it was won; a hall's report says which interval to trust.
void PrintPlayerLine(std::FILE* out, const SimOptions& options);
void PrintFigures(std::FILE* out, const SimOptions& options, const CSimStats& stats, const WinPlace& largest,
                  bool hall);
void PrintPartialLine(std::FILE* out, long long done, long long wanted);
// The machine's counters, under "Final counters", and whether they add up.
void PrintFinalCounters(std::FILE* out, const CMachine& machine);
// The first members of a JSON report: the program's version and, when the report is
// partial, the plays that were wanted.
Json JsonReportHead(const char* version, bool partial, long long wanted);
// The members from the seed to the players, added to report.
void AddJsonFigures(Json& report, const SimOptions& options, const CSimStats& stats, const WinPlace& largest);

// The number as "%.*f" prints it: the figure a report gives, to its last printed decimal.
double Rounded(double value, int decimals);
// The return of a run, in per cent, and the half width of its 95 % interval from the spread
// of its 1,000-play batches (NAN below two batches).
double ReturnPercent(const CSimStats& stats);
double IntervalHalfWidth(const CSimStats& stats);
double Percent(double part, double whole);
double Percent(long long part, long long whole);
double Euros(long long cents);

// The designed share, in per cent of the prize draws, of each symbol (Bell: three bells).
extern const double designedDrawShare[baseSymbolCount];
