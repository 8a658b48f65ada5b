// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/StartMachine.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "machine/ValuesFile.h"

// Builds the machine a run starts from, by resetting it, loading the values file if one is named,
// then crediting the starting bank. A failed load or a count past the 32-bit limit returns before
// any bank is added; a file that fails verification only sets the warning.
StartRead StartMachine(const SimOptions& options, CMachine& start, std::string& warning, std::string& why)
{
    start = CMachine{};
    warning.clear();
    if (options.valuesFile) {
        if (LoadValues(start, options.valuesFile, &why) == ValuesLoad::Unusable) {
            why = std::string(options.valuesFile) + ": " + why;
            return StartRead::Unusable;
        }
        if (!start.VerifyValues())
            warning = std::string(options.valuesFile) + ": Manipulación en valores internos (counters start from zero)";
    }
    // Rounded, since division by 0.2 is inexact: 4 euros give 20 units. Those units go into both
    // counters below, so each sum is tested in 64 bits before the narrowing casts.
    const long long bankUnits = std::llround(options.bankEuros / 0.2);
    if (static_cast<long long>(start.totalPlays) + bankUnits + options.plays > INT_MAX ||
        static_cast<long long>(start.bankUnits) + bankUnits > INT_MAX) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "%lld plays from %d already counted%s go beyond the %d the machine's 32-bit counters can count",
                      options.plays, start.totalPlays, bankUnits > 0 ? " and --bank" : "", INT_MAX);
        why = text;
        return StartRead::TooLong;
    }
    // The bank is filled as if by earlier stakes, so the counters still add up.
    start.bankUnits += static_cast<int>(bankUnits);
    start.totalPlays += static_cast<int>(bankUnits);
    return StartRead::Ready;
}
