// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <vector>

#include "sim/Json.h"
#include "sim/StudyRun.h"

// The report of players side by side on the same hall: each one's return and the spread of
// a play's win, and how far its return is from the first player's, with that difference's
// 95 % interval and whether it is more than chance. The JSON holds, besides, each player's
// whole report, as the run of that player alone gives it.
void PrintCompareReport(std::FILE* out, const std::vector<StudyRun>& runs);
Json JsonCompareReport(const std::vector<StudyRun>& runs);
