// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/ProgressBar.h"

#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace {

// Runs shorter than this finish before a bar would be worth drawing.
constexpr long long longRun = 2000000;

}  // namespace

// A progress of 1 draws the bar whatever the run, -1 leaves it to the length of the run and to
// whether descriptor 2 is a terminal, and other values draw none.
CProgressBar::CProgressBar(const SimOptions& options, long long wanted)
    : shown(options.progress == 1 || (options.progress == -1 && wanted >= longRun && isatty(2))),
      began(std::chrono::steady_clock::now())
{}

void CProgressBar::Draw(long long done, long long total, void*)
{
    constexpr int width = 40;
    // Multiplied before dividing, or whole numbers would give 0 until the end: 500,000 of
    // 2,000,000 plays fill 10 of the 40 places and show 25 %. The total must not be 0.
    int filled = static_cast<int>(width * done / total);
    char bar[width + 1];
    for (int i = 0; i < width; ++i) bar[i] = i < filled ? '#' : '.';
    bar[width] = '\0';
    std::fprintf(stderr, "\r[%s] %3lld %%", bar, 100 * done / total);
    std::fflush(stderr);
}

void CProgressBar::End(long long plays) const
{
    if (!shown) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The 60 blanks cover the 48 characters of the bar before the line is written over it. The
    // tiny divisor stands in for a time of zero.
    std::fprintf(stderr, "\r%-60s\rkavrim-sim: %lld plays in %.2f s, %.0f plays a second\n", "", plays, seconds,
                 plays / (seconds > 0 ? seconds : 1e-9));
}

int Jobs(const SimOptions& options)
{
    if (options.jobs > 0) return options.jobs;
    cpu_set_t set;
    // The affinity mask counts the cores this process may use, which can be fewer than the machine
    // has. If it cannot be read, the library's count is taken, and 1 where that is 0 for unknown.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}
