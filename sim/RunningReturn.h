// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "sim/Json.h"

// The return of a study as it went on, cycle after cycle of 20,000 paid plays: what the
// machines paid in their first k cycles against what they took, and its 95 % band. A
// hall's band is the interval between its machines' running returns, which are
// independent; one machine's is that of its cycles' returns taken as batch means, which
// overstates the doubt, as its plays hang together through the bank.
struct ReturnPoint {
    long long cycles = 0;
    double percent = 0.0;
    double low = 0.0, high = 0.0;  // NAN until two cycles, or two machines, tell a spread
};

// From each machine's cycles in turn (what it paid in each, in cents; a machine stopped
// early has fewer), one point a cycle as long as a machine played that many.
std::vector<ReturnPoint> RunningReturn(const std::vector<std::vector<long long>>& trails);

// The points as JSON, [cycles, plays, percent, low, high] each, at most `most` of them
// spread evenly and the last always among them: enough to draw, whatever the run's length.
Json RunningReturnJson(const std::vector<ReturnPoint>& points, std::size_t most = 1000);
