// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstring>

// The command line of the tree's small programs, which take a few plain arguments and no
// options: --help (or -h) prints the usage and ends with status 0; any other option, or
// too few or too many arguments, is refused in one line with status 2. Plain C++, so the
// sound generator uses it as well as the Qt tools. Call it before the application object
// exists, so that --help needs no display.
//
// Returns -1 when the program is to go on, otherwise the status to end with.
inline int CheckToolArguments(int argc, char** argv, const char* usage, int fewest, int most)
{
    const char* program = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
    int plain = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: %s\n", usage);
            return 0;
        }
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "%s: unknown option '%s' (see --help)\n", program, argv[i]);
            return 2;
        }
        ++plain;
    }
    if (plain < fewest || plain > most) {
        std::fprintf(stderr, "%s: %s arguments (see --help)\n", program, plain < fewest ? "too few" : "too many");
        return 2;
    }
    return -1;
}
