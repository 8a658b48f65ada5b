// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

// kavrim-sim --replay: a session file ("-": standard input) played through the game's handlers with no window,
// its checkpoints held against the counters, the final counters printed on out (with
// `trace`, the counters at every checkpoint too). The file is read whole once before it is
// played, so a file that cannot be read is refused before anything is printed. Returns the
// exit status: 0 when every checkpoint matched, 1 at the first that did not (named on err),
// 2 for a file that cannot be read (one line on err: which line and why).
int ReplaySession(const char* path, bool trace, std::FILE* out, std::FILE* err);
