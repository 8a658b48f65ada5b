// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "sim/StudyRun.h"

// The figures of a study as CSV files in a folder, for spreadsheets and pandas: a header
// line, then one row a line, every row beginning with its player, so the files of a
// comparison hold all its players.
//   cycles.csv          each machine's 20,000-play cycles in turn, with what each returned
//   running_return.csv  the return after each cycle, with its 95 % band
//   machines.csv        each machine's figures
//   wins.csv            the paid plays by what they won
//   budget.csv          with --budget: how many players stopped after each number of plays
// Each file is written beside its place and renamed once whole. False with the reason in
// why; the runs must have kept their cycles (options.keepTrails).
bool WriteCsvFiles(const std::string& folder, const std::vector<StudyRun>& runs, std::string& why);
