// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/WinReport.h"

#include <cmath>

#include "machine/PayTable.h"
#include "sim/Report.h"

namespace {

// Turns a run's counters into volatility, wins by amount, event frequencies and block-return
// spreads, once as printed text and once as JSON. Both forms draw on the same helpers, so a
// changed formula or range reaches both. A figure that cannot be computed travels as NAN: the text
// omits it or prints "never", and the JSON writes null. Amounts stay in cents until they are
// written out.
const char* const featureTitles[3] = {"CAZA EL PREMIO", "ENCIENDE LA LINEA", "MULTIPLICA"};
// Keys for the JSON, in the same order as the titles: one index picks the title, the key and the
// counter in s.features.
const char* const featureNames[3] = {"hunt", "light_the_line", "multiply"};

// Paid plays for each event: NAN when it never came.
double PlaysPer(long long plays, long long events)
{
    // 1,000,000 plays with 4 events give 250,000; zero events would divide by zero.
    return events > 0 ? static_cast<double>(plays) / static_cast<double>(events) : NAN;
}

// "up to 0.80", "over 0.80 to 1.60", "over 10000.00" (EUR).
std::string RangeWords(int range)
{
    const AmountRange r = RangeOfWins(range);
    char text[64];
    // A negative top marks the open-ended last range, so it is tested before highCents is used as
    // an amount.
    if (r.highCents < 0)
        std::snprintf(text, sizeof text, "over %.2f", Euros(r.aboveCents));
    else if (r.aboveCents == 0)
        std::snprintf(text, sizeof text, "up to %.2f", Euros(r.highCents));
    else
        std::snprintf(text, sizeof text, "over %.2f to %.2f", Euros(r.aboveCents), Euros(r.highCents));
    return text;
}

struct Rare {
    const char* title;
    const char* name;
    long long events;
};

std::vector<Rare> RareEvents(const CSimStats& s)
{
    long long paying = 0;
    // Starts at 1 because range 0 holds the plays that paid nothing.
    for (int range = 1; range < CPlayWins::rangeCount; ++range) paying += s.playWins.playsByRange[range];
    std::vector<Rare> rare = {{"a play that paid", "paying_play", paying},
                              {"a megapot", "megapot", s.megapots},
                              {"a pot won", "pot_won", s.potsWon}};
    for (int f = 0; f < 3; ++f) rare.push_back({featureTitles[f], featureNames[f], s.features[f]});
    return rare;
}

void PrintSpread(std::FILE* out, const char* title, const CBlockReturns& b)
{
    // With no finished block there is nothing to spread, so the text drops the line; the JSON
    // still writes its object, with a count of 0.
    if (b.blocks == 0) return;
    const BlockSpread spread = SpreadOf(b);
    std::fprintf(out, "  %-38s lowest %.2f %%, quartiles %.1f / %.1f / %.1f %%, highest %.2f %%\n", title,
                 spread.lowest, spread.quartiles[0], spread.quartiles[1], spread.quartiles[2], spread.highest);
}

Json SpreadJson(const CBlockReturns& b)
{
    const BlockSpread spread = SpreadOf(b);
    Json tenths = Json::array();
    // The whole distribution goes out as pairs of a return in tenths of a percent and its number
    // of blocks.
    for (const auto& [tenth, count] : b.tenths.Values()) tenths.push_back({tenth, count});
    return {{"count", b.blocks},
            {"lowest_percent", Rounded(spread.lowest, 4)},
            {"quartiles_percent", {spread.quartiles[0], spread.quartiles[1], spread.quartiles[2]}},
            {"highest_percent", Rounded(spread.highest, 4)},
            {"threshold_percent", std::llround(b.thresholdPercent)},
            {"tenths", tenths}};
}

}  // namespace

AmountRange RangeOfWins(int range)
{
    if (range == 0) return {0, 0};
    // A range starts just above the previous range's top and includes its own: with tops of 80 and
    // 160 at positions 1 and 2, range 2 is {80, 160}, "over 0.80 to 1.60". The last range has no
    // top and gets -1. The index must lie from 0 to rangeCount - 1.
    return {CPlayWins::rangeTops[range - 1], range < CPlayWins::rangeCount - 1 ? CPlayWins::rangeTops[range] : -1};
}

double PlayDeviation(const CSimStats& s)
{
    const CPlayWins& w = s.playWins;
    long long plays = 0, cents = 0;
    for (int range = 0; range < CPlayWins::rangeCount; ++range) {
        // Range 0 is counted too: plays that won nothing pull the mean down and belong in the
        // deviation.
        plays += w.playsByRange[range];
        cents += w.centsByRange[range];
    }
    return WinDeviation(plays, cents, w.centsSquares);
}

// Sample deviation from running sums, so no single win need be kept, expressed in stakes. Wins of
// 0 and 40 cents give squares of 1600 and a mean of 20, so the variance is (1600 - 20 * 40) / 1 =
// 800; its root, 28.28 cents, is 1.41 stakes of 20 cents. Below two plays n - 1 would not be
// positive, hence NAN.
double WinDeviation(long long plays, long long cents, double centsSquares)
{
    if (plays < 2) return NAN;
    const double n = static_cast<double>(plays), mean = static_cast<double>(cents) / n;
    const double variance = (centsSquares - mean * static_cast<double>(cents)) / (n - 1.0);
    // When wins barely differ, rounding can leave the variance slightly below zero, and its root
    // would be NAN.
    return std::sqrt(variance > 0.0 ? variance : 0.0) / static_cast<double>(stakeCents);
}

BlockSpread SpreadOf(const CBlockReturns& b)
{
    BlockSpread spread;
    spread.lowest = b.worstPercent;
    spread.highest = b.bestPercent;
    // Takes the values at 0.25, 0.50 and 0.75 of the distribution; it counts in tenths of a
    // percent, so 853 becomes 85.3. Quartiles are therefore coarser than the lowest and highest,
    // which are kept apart.
    for (int q = 0; q < 3; ++q) spread.quartiles[q] = static_cast<double>(b.tenths.ValueAt(0.25 * (q + 1))) / 10.0;
    return spread;
}

void PrintBlockSpreads(std::FILE* out, const CSimStats& s)
{
    PrintSpread(out, "spread of the 20,000-play cycles:", s.cycles);
    PrintSpread(out, "spread of the 5,000-play series:", s.series);
}

void PrintWinFigures(std::FILE* out, const CSimStats& s, const WinPlace& largest)
{
    const CPlayWins& w = s.playWins;
    const double deviation = PlayDeviation(s);
    std::fprintf(out, "\nVolatility (a paid play's win: all it paid, in one press or many)\n");
    if (!std::isnan(deviation)) {
        std::fprintf(out, "  standard deviation %11.2f   stakes a paid play (%.2f EUR a play of 0.20 EUR)\n", deviation,
                     deviation * Euros(stakeCents));
        std::fprintf(out, "  volatility index   %11.2f   at 90 %%, %.2f at 95 %%\n", volatilityZ90 * deviation,
                     volatilityZ95 * deviation);
    }
    if (w.largestCents > 0) {
        std::fprintf(out, "  largest single win %11.2f EUR, paid play %lld", Euros(w.largestCents), largest.play);
        // A negative machine number means there is none to name.
        if (largest.machine >= 0) std::fprintf(out, " of machine %lld", largest.machine);
        std::fprintf(out, "\n");
    }

    std::fprintf(out, "\nWins by amount (each paid play by what it paid)\n");
    std::fprintf(out, "  %-24s %10s %9s %15s %9s\n", "won, EUR", "plays", "share", "paid, EUR", "of paid");
    long long plays = 0;
    // Shares are taken of the plays in the ranges themselves, so they add up to 100 %, while the
    // paid column is a share of s.paidCents.
    for (long long count : w.playsByRange) plays += count;
    for (int range = 0; range < CPlayWins::rangeCount; ++range) {
        const long long count = w.playsByRange[range];
        if (range == 0) {
            std::fprintf(out, "  %-24s %10lld %7.2f %%\n", "nothing", count, Percent(count, plays));
            continue;
        }
        std::fprintf(out, "  %-24s %10lld %7.2f %% %15.2f %7.2f %%\n", RangeWords(range).c_str(), count,
                     Percent(count, plays), Euros(w.centsByRange[range]), Percent(w.centsByRange[range], s.paidCents));
    }

    std::fprintf(out, "\nHow often (paid plays for each)\n");
    for (const Rare& rare : RareEvents(s)) {
        const double per = PlaysPer(s.plays, rare.events);
        if (std::isnan(per))
            std::fprintf(out, "  %-20s %12s\n", rare.title, "never");
        else
            std::fprintf(out, "  %-20s %12.1f\n", rare.title, per);
    }
}

void AddJsonWinFigures(Json& r, const CSimStats& s, const WinPlace& largest)
{
    const CPlayWins& w = s.playWins;
    const double deviation = PlayDeviation(s);
    // JSON has no NAN, so it becomes null. NAN survives multiplication, so the scaled deviations
    // below need no check of their own.
    auto number = [](double value) { return std::isnan(value) ? Json(nullptr) : Json(Rounded(value, 4)); };
    r["volatility"] = {{"sd_per_play_stakes", number(deviation)},
                       {"sd_per_play_eur", number(deviation * Euros(stakeCents))},
                       {"volatility_index_90", number(volatilityZ90 * deviation)},
                       {"volatility_index_95", number(volatilityZ95 * deviation)}};
    // Written even when nothing was won, with 0 euros, where the text leaves the line out.
    Json place = {{"eur", Rounded(Euros(w.largestCents), 2)}, {"play", largest.play}};
    if (largest.machine >= 0) place["machine"] = largest.machine;
    r["largest_win"] = place;
    r["largest_pot_play"] = s.largestPotPlay;
    long long plays = 0;
    for (long long count : w.playsByRange) plays += count;
    Json ranges = Json::array();
    for (int range = 0; range < CPlayWins::rangeCount; ++range) {
        const AmountRange amounts = RangeOfWins(range);
        // A null bound means there is none on that side: range 0 has a null "over_eur" and an
        // "up_to_eur" of 0, and the last range has a null "up_to_eur".
        ranges.push_back(
            {{"over_eur", range == 0 ? Json(nullptr) : Json(Rounded(Euros(amounts.aboveCents), 2))},
             {"up_to_eur", amounts.highCents < 0 ? Json(nullptr) : Json(Rounded(Euros(amounts.highCents), 2))},
             {"plays", w.playsByRange[range]},
             {"share_percent", Rounded(Percent(w.playsByRange[range], plays), 4)},
             {"paid_eur", Rounded(Euros(w.centsByRange[range]), 2)},
             {"paid_share_percent", Rounded(Percent(w.centsByRange[range], s.paidCents), 4)}});
    }
    r["wins_by_amount"] = ranges;
    // The reference points into r, so it is filled before r takes further keys.
    Json& per = r["plays_per"] = Json::object();
    for (const Rare& rare : RareEvents(s)) per[rare.name] = number(PlaysPer(s.plays, rare.events));
    r["cycle_returns"] = SpreadJson(s.cycles);
    r["series_returns"] = SpreadJson(s.series);
}
