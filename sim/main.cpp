// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-sim: plays the machine headless through the window's own handler sequences and
// reports what it returns.

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "machine/CMachine.h"
#include "machine/ValuesFile.h"
#include "sim/CSimulator.h"
#include "sim/Report.h"
#include "sim/SimOptions.h"

namespace {

// Runs shorter than this finish before a bar would be worth drawing.
constexpr long long longRun = 2000000;

void DrawProgress(long long done, long long total, void*)
{
    constexpr int width = 40;
    int filled = static_cast<int>(width * done / total);
    char bar[width + 1];
    for (int i = 0; i < width; ++i) bar[i] = i < filled ? '#' : '.';
    bar[width] = '\0';
    std::fprintf(stderr, "\r[%s] %3lld %%", bar, 100 * done / total);
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    bool help = false;
    char error[256];
    if (!ParseSimOptions(argc, argv, options, help, error, sizeof error)) {
        std::fprintf(stderr, "kavrim-sim: %s\n", error);
        return 2;
    }
    if (help) {
        std::fputs(simUsage, stdout);
        return 0;
    }

    CMachine machine;
    if (options.valuesFile) {
        std::string why;
        if (LoadValues(machine, options.valuesFile, &why) == ValuesLoad::Unusable) {
            std::fprintf(stderr, "kavrim-sim: %s: %s\n", options.valuesFile, why.c_str());
            return 1;
        }
        if (!machine.VerifyValues())
            std::fprintf(stderr, "kavrim-sim: %s: Manipulación en valores internos (counters start from zero)\n",
                         options.valuesFile);
    }
    long long bankUnits = std::llround(options.bankEuros / 0.2);
    if (static_cast<long long>(machine.totalPlays) + bankUnits + options.plays > INT_MAX ||
        static_cast<long long>(machine.bankUnits) + bankUnits > INT_MAX) {
        std::fprintf(stderr, "kavrim-sim: --plays and --bank go beyond what the machine's 32-bit counters hold\n");
        return 2;
    }
    // The bank is filled as if by earlier stakes, so the counters still add up.
    machine.bankUnits += static_cast<int>(bankUnits);
    machine.totalPlays += static_cast<int>(bankUnits);

    bool progress = options.progress == 1 || (options.progress == -1 && options.plays >= longRun && isatty(2));
    CSimulator simulator(machine, options);
    auto start = std::chrono::steady_clock::now();
    bool ok = simulator.Run(options.plays, progress ? DrawProgress : nullptr, nullptr);
    simulator.Finish();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (progress)
        std::fprintf(stderr, "\r%-60s\rkavrim-sim: %lld plays in %.2f s, %.0f plays a second\n", "",
                     simulator.Stats().plays, seconds, simulator.Stats().plays / (seconds > 0 ? seconds : 1e-9));
    if (!ok) {
        std::fprintf(stderr, "kavrim-sim: %s\n", simulator.Failure());
        return 1;
    }

    if (options.json)
        PrintJsonReport(stdout, options, simulator.Stats(), machine);
    else
        PrintReport(stdout, options, simulator.Stats(), machine);

    if (options.valuesFile && !SaveValues(machine, options.valuesFile)) {
        std::fprintf(stderr, "kavrim-sim: %s: could not be written\n", options.valuesFile);
        return 1;
    }
    return 0;
}
