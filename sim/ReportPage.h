// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "sim/Json.h"

// The page of --report is drawn by kavrim-report, a program of its own, so that kavrim-sim
// stays free of Qt: kavrim-sim writes the JSON report (of a run, a hall or a comparison) as
// FOLDER/report.json, and kavrim-report draws FOLDER/index.html from it.

// Where kavrim-report is: beside this program, else the first on PATH; "" when nowhere.
std::string ReportProgram();
// What to say when it is nowhere.
std::string ReportProgramMissing();

// Writes `report` into the folder as report.json and has kavrim-report draw index.html
// beside it. False with the reason in why.
bool WriteReportPage(const std::string& folder, const Json& report, std::string& why);
