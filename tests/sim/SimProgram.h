// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real kavrim-sim run as a script would run it, in a folder of the test's own.

#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "tests/support/TemporaryFolder.h"

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class ProgramTest : public TemporaryFolderTest {
protected:
    // kavrim-sim with these arguments (a shell's words), its output and errors kept.
    Result Sim(const std::string& arguments)
    {
        std::string command =
            std::string("'") + KAVRIM_SIM_PATH + "' " + arguments + " >'" + Path("out") + "' 2>'" + Path("err") + "'";
        int raw = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Text(Path("out"));
        r.err = Text(Path("err"));
        return r;
    }
};

// The first match of pattern's group 1 in text, or "" when there is none.
inline std::string Find(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}
