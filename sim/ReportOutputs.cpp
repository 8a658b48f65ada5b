// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/ReportOutputs.h"

#include <cerrno>
#include <cstring>

#include "sim/CsvFiles.h"
#include "sim/OutputFile.h"
#include "sim/ReportPage.h"

// Opens the files asked for before printing, so a path that cannot be written fails while nothing
// has been printed. The caller's print function then fills each stream, and a flush brings out
// write errors on standard output. Both files are finished before either is placed, so one that
// fails to finish leaves both old reports standing. PrepareFolders and WriteFolders do the same
// for folders: checked first, filled at the end.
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

bool PrepareFolders(const SimOptions& options, std::string& why)
{
    // Looks for the page's program before making a folder, so a refusal here leaves no empty
    // folder behind.
    if (options.reportFolder && ReportProgram().empty()) {
        why = "--report: " + ReportProgramMissing();
        return false;
    }
    return (!options.csvFolder || MakeOutputFolder(options.csvFolder, why)) &&
           (!options.reportFolder || MakeOutputFolder(options.reportFolder, why));
}

bool WriteFolders(const SimOptions& options, const std::vector<StudyRun>& runs, const Json& report, std::string& why)
{
    return (!options.csvFolder || WriteCsvFiles(options.csvFolder, runs, why)) &&
           (!options.reportFolder || WriteReportPage(options.reportFolder, report, why));
}
