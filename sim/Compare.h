// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kavrim-sim compare [options] PLAYER...: plays each player on the same hall and reports
// them side by side. argv[0] is "compare". Returns the program's exit status.
int CompareCommand(int argc, char** argv);

// The usage text printed by compare --help.
extern const char* const compareUsage;
