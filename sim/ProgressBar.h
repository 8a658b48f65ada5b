// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

#include "sim/CHall.h"
#include "sim/SimOptions.h"

// The progress bar a long run draws on standard error (--progress, or by default when the
// run is long and standard error is a terminal), and the plays a second it made once over.
class CProgressBar {
public:
    // For a run of `wanted` paid plays.
    CProgressBar(const SimOptions& options, long long wanted);

    // What CHall::Run calls, with this bar as its context; null when no bar is drawn.
    CHall::ProgressFunction Function() const { return shown ? Draw : nullptr; }
    // The run has played `plays`: the bar gives way to how fast it went.
    void End(long long plays) const;

private:
    static void Draw(long long done, long long total, void* context);

    bool shown;
    std::chrono::steady_clock::time_point began;
};

// The threads a run plays on: --jobs, or one per core it may use.
int Jobs(const SimOptions& options);
