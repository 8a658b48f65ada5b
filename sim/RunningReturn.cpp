// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/RunningReturn.h"

#include <cmath>

#include "machine/PayTable.h"
#include "sim/CSimStats.h"
#include "sim/Report.h"

namespace {

// Turns the cents paid in each cycle into a return after k cycles with a 95 % band, and thins the
// points for JSON. One machine gets its band from the spread of its cycles, several from the
// spread between machines. Both paths keep a mean and a sum of squares up to date as values
// arrive. The factor 1.96 is the normal one for a two-sided 95 % interval.
constexpr double z95 = 1.96;

// The return of `cycles` cycles that paid `cents`.
double CyclesReturn(long long cents, long long cycles)
{
    return Percent(cents, stakeCents * CSimStats::cyclePlays * cycles);
}

// The running return of one machine, its band from its own cycles.
std::vector<ReturnPoint> OfOneMachine(const std::vector<long long>& trail)
{
    std::vector<ReturnPoint> points;
    long long cents = 0;
    double mean = 0.0, squares = 0.0;  // of the cycles' returns, one cycle at a time
    for (std::size_t i = 0; i < trail.size(); ++i) {
        const long long k = static_cast<long long>(i) + 1;
        cents += trail[i];
        // Welford's update: delta is taken from the old mean and multiplied by the distance from
        // the new one. Returns of 90 and 94 give mean 92 and squares 4 * 2 = 8.
        const double r = CyclesReturn(trail[i], 1), delta = r - mean;
        mean += delta / static_cast<double>(k);
        squares += delta * (r - mean);
        ReturnPoint point{k, CyclesReturn(cents, k), NAN, NAN};
        if (k > 1) {
            // The sample variance divided by k is the variance of the mean: with squares 8 and k =
            // 2, half is 1.96 * sqrt(8 / 1 / 2) = 3.92. At k = 1 this would divide by zero, so the
            // ends stay NAN.
            const double half = z95 * std::sqrt(squares / static_cast<double>(k - 1) / static_cast<double>(k));
            point.low = point.percent - half;
            point.high = point.percent + half;
        }
        points.push_back(point);
    }
    return points;
}

}  // namespace

std::vector<ReturnPoint> RunningReturn(const std::vector<std::vector<long long>>& trails)
{
    if (trails.size() == 1) return OfOneMachine(trails.front());
    std::vector<ReturnPoint> points;
    std::vector<long long> cents(trails.size(), 0);
    for (std::size_t i = 0;; ++i) {
        const long long k = static_cast<long long>(i) + 1;
        long long machines = 0, allCents = 0;
        double mean = 0.0, squares = 0.0;  // of the machines' running returns
        for (std::size_t m = 0; m < trails.size(); ++m) {
            // A machine without this cycle leaves both the cents and the count, so the point
            // covers just the machines that played k cycles.
            if (trails[m].size() <= i) continue;
            cents[m] += trails[m][i];
            allCents += cents[m];
            ++machines;
            const double r = CyclesReturn(cents[m], k), delta = r - mean;
            mean += delta / static_cast<double>(machines);
            squares += delta * (r - mean);
        }
        // The loop's only end: no machine reached this cycle. No trails at all give an empty list
        // here.
        if (machines == 0) return points;
        ReturnPoint point{k, CyclesReturn(allCents, k * machines), NAN, NAN};
        if (machines > 1) {
            const double half =
                z95 * std::sqrt(squares / static_cast<double>(machines - 1) / static_cast<double>(machines));
            point.low = point.percent - half;
            point.high = point.percent + half;
        }
        points.push_back(point);
    }
}

Json RunningReturnJson(const std::vector<ReturnPoint>& points, std::size_t most)
{
    Json list = Json::array();
    // Rounded up so that the limit holds: 2,500 points with most = 1000 give step 3, hence 833
    // points and the last one.
    const std::size_t step = points.size() > most ? (points.size() + most - 1) / most : 1;
    // JSON has no NaN, so a missing end of the band becomes null.
    auto number = [](double value) { return std::isnan(value) ? Json(nullptr) : Json(Rounded(value, 4)); };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if ((i + 1) % step != 0 && i + 1 != points.size()) continue;
        const ReturnPoint& p = points[i];
        list.push_back(
            {p.cycles, p.cycles * CSimStats::cyclePlays, Rounded(p.percent, 4), number(p.low), number(p.high)});
    }
    return list;
}
