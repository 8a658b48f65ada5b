// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <vector>

#include "sim/CSimStats.h"
#include "sim/Json.h"
#include "sim/SimOptions.h"

// The machine as its players meet it (--budget): how long a budget lasts, in plays and in
// minutes at the machine's pace, who is ahead after 100 and 1,000 plays, who ever doubled.

// The machine's pace: a full spin a paid play at the speed the window's start-up spin
// chooses, the least a player at the window takes for one.
double SecondsPerPlay();

// "Players", as text; nothing without a budget.
void PrintPlayerFigures(std::FILE* out, const SimOptions& options, const CSimStats& stats);
// The same in JSON, added to report as "players"; nothing without a budget.
void AddJsonPlayerFigures(Json& report, const SimOptions& options, const CSimStats& stats);

// How long a budget lasts, as a curve: after each number of plays that some player
// stopped at, the share of the players still playing.
struct BudgetPoint {
    long long plays;
    double stillPlaying;  // 0 to 1
};
std::vector<BudgetPoint> BudgetCurve(const CPlayerSessions& sessions);
