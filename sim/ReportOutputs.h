// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "sim/Json.h"
#include "sim/StudyRun.h"

// Where the reports of a run or a merge go: the report, text or JSON (`json`), to standard
// output or into the file `output`, and the JSON report into the file `jsonOutput` as well.
// print(out, asJson) prints one of them. The files are written beside their places and put
// there together once each is whole, so a writer that fails leaves the reports before as
// they were. False with the reason in why.
bool WriteReports(const char* output, bool json, const char* jsonOutput,
                  const std::function<void(std::FILE* out, bool asJson)>& print, std::string& why);

// The folders of --csv and --report, made before the run plays, and kavrim-report found for
// the page: false with the reason in why, so that a run never plays for files it cannot write.
bool PrepareFolders(const SimOptions& options, std::string& why);
// The CSV files of the runs into options.csvFolder and the page of `report` (the JSON report
// of the run, or of the comparison) into options.reportFolder, those asked for.
bool WriteFolders(const SimOptions& options, const std::vector<StudyRun>& runs, const Json& report, std::string& why);
