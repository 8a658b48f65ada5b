// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Comparison.h"

#include <cmath>

#include "sim/HallReport.h"
#include "sim/Report.h"

namespace {

// Subtracts two players' returns and puts a 95 % interval around the result, using paired machines
// when the first hall has several and the two runs' own intervals otherwise.
constexpr double z95 = 1.96;

}  // namespace

Difference DifferenceFrom(const HallFigures& first, const HallFigures& player)
{
    Difference d;
    d.points = ReturnPercent(player.totals) - ReturnPercent(first.totals);
    double half = NAN;
    if (first.machines.size() > 1) {
        // The machines both players played; a stop may have left some unplayed.
        long long pairs = 0;
        double mean = 0.0, squares = 0.0;
        for (std::size_t i = 0; i < first.machines.size() && i < player.machines.size(); ++i) {
            if (first.machines[i].plays == 0 || player.machines[i].plays == 0) continue;
            const double difference = MachineReturn(player.machines[i]) - MachineReturn(first.machines[i]);
            ++pairs;
            const double delta = difference - mean;
            // A running mean and sum of squares: differences of 1 and 3 give mean 2 and squares 2,
            // so half is 1.96 * sqrt(2 / 1 / 2) = 1.96.
            mean += delta / static_cast<double>(pairs);
            squares += delta * (difference - mean);
        }
        d.betweenMachines = true;
        // One pair has no spread, so half stays NAN.
        if (pairs > 1) half = z95 * std::sqrt(squares / static_cast<double>(pairs - 1) / static_cast<double>(pairs));
    } else {
        const double a = IntervalHalfWidth(first.totals), b = IntervalHalfWidth(player.totals);
        // Half widths of 3 and 4 combine to 5.
        half = std::sqrt(a * a + b * b);
    }
    if (!std::isnan(half)) {
        d.low = d.points - half;
        d.high = d.points + half;
    }
    return d;
}
