// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/ReportOutputs.h"

#include <cerrno>
#include <cstring>

#include "sim/OutputFile.h"

bool WriteReports(const char* output, bool json, const char* jsonOutput,
                  const std::function<void(std::FILE* out, bool asJson)>& print, std::string& why)
{
    COutputFile report, jsonReport;
    if (output && !report.Open(output, why)) return false;
    if (jsonOutput && !jsonReport.Open(jsonOutput, why)) return false;
    print(output ? report.File() : stdout, json);
    if (jsonOutput) print(jsonReport.File(), true);
    if (!output && std::fflush(stdout) != 0) {
        why = std::string("cannot write the report: ") + std::strerror(errno);
        return false;
    }
    return (!output || report.Finish(why)) && (!jsonOutput || jsonReport.Finish(why)) &&
           (!output || report.Place(why)) && (!jsonOutput || jsonReport.Place(why));
}
