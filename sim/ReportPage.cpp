// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/ReportPage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "sim/OutputFile.h"

// Draws the page in a child process. WriteReportPage finds the program through ReportProgram,
// commits report.json, starts the program with the paths of the data and the page, and waits for
// its exit status. The data must be in place before the child starts, since the child is given
// only its path.
extern char** environ;

namespace {

constexpr const char* programName = "kavrim-report";

bool Runnable(const std::string& path)
{
    // A directory that may be entered passes the X_OK test as well, so directories are ruled out
    // separately.
    return !path.empty() && ::access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path);
}

}  // namespace

std::string ReportProgram()
{
    // With an error code the lookup does not throw: when the link cannot be read, the search goes
    // on to PATH.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::string beside = (self.parent_path() / programName).string();
        if (Runnable(beside)) return beside;
    }
    const char* path = std::getenv("PATH");
    for (std::string folders = path ? path : ""; !folders.empty();) {
        const std::size_t colon = folders.find(':');
        const std::string folder = folders.substr(0, colon);
        folders = colon == std::string::npos ? "" : folders.substr(colon + 1);
        // An empty entry in PATH means the current folder: "/usr/bin::/bin" tries ./kavrim-report
        // second.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + programName;
        if (Runnable(candidate)) return candidate;
    }
    return "";
}

std::string ReportProgramMissing()
{
    std::string why = programName;
    why += ", which draws the page, is neither beside kavrim-sim nor on PATH";
    return why;
}

bool WriteReportPage(const std::string& folder, const Json& report, std::string& why)
{
    const std::string program = ReportProgram();
    if (program.empty()) {
        why = ReportProgramMissing();
        return false;
    }
    if (!MakeOutputFolder(folder, why)) return false;
    const std::string data = folder + "/report.json", page = folder + "/index.html";
    COutputFile file;
    if (!file.Open(data, why)) return false;
    PrintJson(file.File(), report);
    if (!file.Commit(why)) return false;

    // The first argument is the program's own name, by convention, and the null pointer ends the
    // list. The pointers reach into data and page, which stay alive past the spawn.
    char* const arguments[] = {const_cast<char*>(programName), const_cast<char*>(data.c_str()),
                               const_cast<char*>(page.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so the message is made from failed and not from
    // errno.
    const int failed = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        why = program + ": " + std::strerror(failed);
        return false;
    }
    int status = 0;
    pid_t waited;
    // A signal can interrupt the wait while the child still runs; only that case is tried again.
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    why = programName;
    why += " could not draw " + page;
    why += WIFEXITED(status) ? " (status " + std::to_string(WEXITSTATUS(status)) + ")" : " (it was killed)";
    return false;
}
