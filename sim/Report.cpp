// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Report.h"

#include <cmath>
#include <cstdlib>

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "sim/PlayerReport.h"
#include "sim/RunningReturn.h"

// In percent of the prize draws, adding up to 100, and indexed by symbol in the same order as
// symbolNames and linePrizes, with three bells at index 0.
const double designedDrawShare[baseSymbolCount] = {4.0, 50.0, 20.0, 10.0, 8.0, 5.0, 1.0, 1.0, 1.0};

double Percent(double part, double whole)
{
    // A whole of 0 gives 0 instead of a division by zero, so a report of a run without upper
    // plays, say, prints 0.00 %.
    return whole > 0.0 ? 100.0 * part / whole : 0.0;
}

// Turns both counts into doubles first, so 1 of 3 is 33.33 and not 0. A call that mixes a double
// with a long long fits neither overload better and does not compile, which is why callers cast
// the count beside an expected value.
double Percent(long long part, long long whole)
{
    return Percent(static_cast<double>(part), static_cast<double>(whole));
}

double Euros(long long cents)
{
    return static_cast<double>(cents) / 100.0;
}

// Goes through decimal text, so the result is the double nearest to the printed figure: two thirds
// to 4 decimals becomes 0.6667. The buffer holds even the largest double, which has 309 digits
// before the point. A NaN stays a NaN, so callers write null for it before they get here.
double Rounded(double value, int decimals)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::strtod(text, nullptr);
}

namespace {

// These serve as labels in the text and as keys in the JSON report, so renaming one changes the
// JSON that others read.
const char* const symbolNames[baseSymbolCount] = {"three bells", "Orange",   "Plum",   "Grapes", "Cherries",
                                                  "Watermelon",  "GreenBar", "RedBar", "BlueBar"};
// Three bells have no prize in money, and their empty text tells the table of draws to leave out
// "EUR".
const char* const linePrizes[9] = {"", "0.80", "1.60", "2.40", "4.00", "8.00", "20.00", "40.00", "80.00"};
// The JSON keys of the three features; the titles below are for the text report. Both follow the
// index order of features and featureCents in the statistics.
const char* const featureNames[3] = {"hunt", "light_the_line", "multiply"};
const char* const featureTitles[3] = {"CAZA EL PREMIO", "ENCIENDE LA LINEA", "MULTIPLICA"};

long long PlayedCents(const CSimStats& s)
{
    // The money played is worked out from the number of paid plays at one stake each; it is not a
    // sum kept by the run.
    return stakeCents * s.plays;
}

void PrintCycle(std::FILE* out, const char* title, const CBlockReturns& b)
{
    // Without a complete block there is no worst return to show.
    if (b.blocks == 0) {
        std::fprintf(out, "  %-38s none complete\n", title);
        return;
    }
    std::fprintf(out, "  %-38s %lld of %lld (%.2f %%), worst %.2f %%\n", title, b.passing, b.blocks,
                 Percent(b.passing, b.blocks), b.worstPercent);
}

}  // namespace

double ReturnPercent(const CSimStats& s)
{
    return Percent(s.paidCents, PlayedCents(s));
}

// Half the width of the 95 % interval, in percentage points: 1.96 standard errors of the mean over
// the batches. With 100 batches and a standard deviation of 20 it is 1.96 * 20 / 10 = 3.92. A
// spread needs at least two batches; with fewer the result is NAN, which the text report leaves
// out and the JSON report writes as null.
double IntervalHalfWidth(const CSimStats& s)
{
    const CBlockReturns& b = s.batches;
    return b.blocks > 1 ? 1.96 * b.StandardDeviation() / std::sqrt(static_cast<double>(b.blocks)) : NAN;
}

void PrintPartialLine(std::FILE* out, long long done, long long wanted)
{
    std::fprintf(out, "kavrim-sim: interrupted: a partial report of the %lld paid plays done, of %lld\n", done, wanted);
}

Json JsonReportHead(const char* version, bool partial, long long wanted)
{
    Json head = {{"version", version}};
    // A whole run has neither key, so a reader can tell a partial report by the presence of
    // "partial".
    if (partial) {
        head["partial"] = true;
        head["plays_wanted"] = wanted;
    }
    return head;
}

void PrintReport(std::FILE* out, const SimOptions& o, const CSimStats& s, const CMachine& m, bool partial)
{
    if (partial) PrintPartialLine(out, s.plays, o.plays);
    std::fprintf(out, "kavrim-sim: %lld paid plays, seed %u\n", s.plays, o.seed);
    PrintPlayerLine(out, o);
    // A single run takes the largest win's play from its own statistics, with -1 before it, and
    // passes false for hall, which picks the note under the interval.
    PrintFigures(out, o, s, {-1, s.playWins.largestPlay}, false);
    PrintFinalCounters(out, m);
}

// Needs the machine alone and no statistics, so that ReplaySession can end with the same lines as
// a simulated run.
void PrintFinalCounters(std::FILE* out, const CMachine& m)
{
    std::fprintf(out, "\nFinal counters\n");
    // A unit of the bank is 0.20 EUR: 50 units are shown as 10.00 EUR.
    std::fprintf(out,
                 "  totalPlays %d  bankUnits %d  potUnits %d  paidUnits %d  bonus %d  megapot %d  (bank %.2f EUR)\n",
                 m.totalPlays, m.bankUnits, m.potUnits, m.paidUnits, m.bonus, m.megapot, m.bankUnits * 0.2);
    std::fprintf(out, "  totalPlays = bankUnits + potUnits + paidUnits: %s\n", m.RelationHolds() ? "holds" : "BROKEN");
}

void PrintPlayerLine(std::FILE* out, const SimOptions& o)
{
    // A limit of 0 or less means that no prize is gambled.
    if (o.gambleTo > 0.0)
        std::fprintf(out, "player: gamble a prize below %.2f EUR", o.gambleTo);
    else
        std::fprintf(out, "player: collect every prize");
    // The policies index their tables of words directly, so the words must stand in the order of
    // the enumerators. The JSON report uses the same tables.
    std::fprintf(out, ", hold %s, nudge %s, %s, upper prizes %s, %d ticks before a press\n",
                 holdWords[static_cast<int>(o.hold)], nudgeWords[static_cast<int>(o.nudge)],
                 o.spendBonus ? "bonus spent on the upper game" : "bonus kept",
                 o.upperPrize == UpperPrizePolicy::Collect ? "collected" : "exchanged", o.ticks);
}

void PrintFigures(std::FILE* out, const SimOptions& o, const CSimStats& s, const WinPlace& largest, bool hall)
{
    std::fprintf(out, "\nMoney\n");
    std::fprintf(out, "  played          %14.2f EUR  (%lld base plays, %lld upper plays)\n", Euros(PlayedCents(s)),
                 s.basePlays, s.upperPlays);
    std::fprintf(out, "  paid            %14.2f EUR  (base %.2f EUR, upper %.2f EUR)\n", Euros(s.paidCents),
                 Euros(s.paidBaseCents), Euros(s.paidUpperCents));
    // NAN when there are too few batches; the return then stands alone, without an interval or the
    // note on it.
    double half = IntervalHalfWidth(s);
    if (std::isnan(half))
        std::fprintf(out, "  return          %13.2f %%\n", ReturnPercent(s));
    else {
        std::fprintf(out, "  return          %13.2f %%   95 %% interval %.2f .. %.2f %%\n", ReturnPercent(s),
                     ReturnPercent(s) - half, ReturnPercent(s) + half);
        // The plays of a machine hang together through its bank: batches of them are not
        // independent, and their interval is far too wide.
        std::fprintf(out, "                                  %s\n",
                     hall ? "(batches of 1,000 plays hang together through the bank: trust the interval under Hall)"
                          : "(batches of 1,000 plays hang together through the bank: this overstates the doubt)");
    }
    // 200 winning lines in 1,000 base plays read 20.00 % and 1 in 5.0. Without a win the second
    // figure is 0.0 rather than a division by zero.
    std::fprintf(out, "  hit frequency   %13.2f %%   of base plays end in a winning line (1 in %.1f)\n",
                 Percent(s.wins, s.basePlays), s.wins ? static_cast<double>(s.basePlays) / s.wins : 0.0);

    std::fprintf(out, "\nBase game\n");
    // The first figure counts the draws that happened, the second the expected number added up
    // during the run; far apart over a long run, they point to a draw that does not follow its
    // thresholds.
    std::fprintf(out, "  prize draws     %13.2f %%   of base plays (%.2f %% by the thresholds in force)\n",
                 Percent(s.prizeDraws, s.basePlays), Percent(s.expectedPrizeDraws, static_cast<double>(s.basePlays)));
    std::fprintf(out, "  %-22s %10s %9s %9s\n", "drawn", "draws", "share", "designed");
    for (int k = 1; k <= 9; ++k) {
        int symbol = k % 9;  // three bells last, as the pay table lists them
        char label[32];
        // The first character of the prize decides whether "EUR" follows. The longest label, 11
        // characters of name, a blank, "80.00" and " EUR", takes 21 of the 32.
        std::snprintf(label, sizeof label, "%-11s %s%s", symbolNames[symbol], linePrizes[symbol],
                      *linePrizes[symbol] ? " EUR" : "");
        std::fprintf(out, "  %-22s %10lld %7.2f %% %7.0f %%\n", label, s.drawnBySymbol[symbol],
                     Percent(s.drawnBySymbol[symbol], s.prizeDraws), designedDrawShare[symbol]);
    }
    // Measured against all prize draws, like the rows above, so the shares can be compared with
    // each other.
    std::fprintf(out, "  %-22s %10lld %7.2f %%\n", "not affordable", s.drawsNotAffordable,
                 Percent(s.drawsNotAffordable, s.prizeDraws));
    // Puzzles are measured against the draws that gave a money prize: bells and draws that could
    // not be afforded are taken off. Of 100 draws with 4 bells and 6 not affordable 90 remain, and
    // 18 puzzles are 20 % of them. The JSON report works out the same divisor for itself, so both
    // have to change together.
    long long drawnPrizes = s.prizeDraws - s.drawnBySymbol[Bell] - s.drawsNotAffordable;
    std::fprintf(out, "  nudge puzzles   %13.2f %%   of drawn prizes (designed 19 %%), %lld of %lld solved\n",
                 Percent(s.nudgePuzzles, drawnPrizes), s.nudgePuzzlesSolved, s.nudgePuzzles);
    std::fprintf(out, "  nudges offered  %14lld   (%lld nudges used)\n", s.nudgesOffered, s.nudgesUsed);
    std::fprintf(out, "  holds offered   %14lld   (%lld held plays, %lld offered again)\n", s.holdsOffered, s.heldPlays,
                 s.holdsOfferedAgain);
    std::fprintf(out, "  winning lines   %14lld   (%lld at once, %lld after holds, %lld after nudges), %.2f EUR\n",
                 s.wins, s.winsDirect, s.winsHeld, s.winsNudged, Euros(s.winCents));
    std::fprintf(out, "  gambles         %14lld   (%lld won, %lld lost)\n", s.gambles, s.gamblesWon, s.gamblesLost);
    std::fprintf(out, "  prizes paid at once with more than 120 credits: %lld\n", s.prizesCollectedAtOnce);

    std::fprintf(out, "\nBonus credits\n");
    std::fprintf(out, "  earned          %14lld   (bells %lld, lost gambles %lld, exchanged steps %lld)\n",
                 s.bonusEarned, s.bonusFromLines, s.bonusFromGambles, s.bonusFromExchange);
    std::fprintf(out, "  spent           %14lld   on upper plays\n", s.bonusSpent);

    std::fprintf(out, "\nUpper game\n");
    std::fprintf(out, "  plays           %14lld   %.2f %% passed the threshold (%.2f %% by the thresholds in force)\n",
                 s.upperPlays, Percent(s.upperPasses, s.upperPlays),
                 Percent(s.expectedUpperPasses, static_cast<double>(s.upperPlays)));
    std::fprintf(out, "  prizes          %14lld   %.2f EUR\n", s.upperPrizes, Euros(s.upperPrizeCents));
    // largestPot is printed as it stands, in whole euros, while the other sums here are held in
    // cents and go through Euros.
    std::fprintf(
        out, "  megapots        %14lld   (%lld from the hunt), %.2f EUR; %lld pots won, %.2f EUR, largest %lld EUR\n",
        s.megapots, s.megapotsFromHunt, Euros(s.megapotCents), s.potsWon, Euros(s.potCents), s.largestPot);
    for (int f = 0; f < 3; ++f)
        std::fprintf(out, "  %-17s %12lld   %.2f EUR\n", featureTitles[f], s.features[f], Euros(s.featureCents[f]));
    std::fprintf(out, "  steps exchanged %14lld   (%lld doubled)\n", s.stepsExchanged, s.stepsDoubled);

    std::fprintf(out, "\nCycles\n");
    // The lengths and thresholds in these two titles are typed out and not read from the blocks,
    // so a change to the blocks has to be made here too.
    PrintCycle(out, "20,000-play cycles returning >= 75 %:", s.cycles);
    PrintCycle(out, "5,000-play series returning >= 40 %:", s.series);
    PrintBlockSpreads(out, s);

    PrintWinFigures(out, s, largest);
    // Comes last and prints nothing when the run had no budget.
    PrintPlayerFigures(out, o, s);
}

Json JsonReport(const SimOptions& o, const CSimStats& s, const CMachine& m, bool partial, const char* version)
{
    // Built in steps on one object: the head, the figures, the running return if its trail was
    // kept, and the counters.
    Json report = JsonReportHead(version, partial, o.plays);
    AddJsonFigures(report, o, s, {-1, s.playWins.largestPlay});
    // A single run has one trail, that of its cycles, passed as a list of one.
    if (o.keepTrails) report["running_return"] = RunningReturnJson(RunningReturn({s.cycles.trail}));
    report["counters"] = {{"totalPlays", m.totalPlays},         {"bankUnits", m.bankUnits}, {"potUnits", m.potUnits},
                          {"paidUnits", m.paidUnits},           {"bonus", m.bonus},         {"megapot", m.megapot},
                          {"relation_holds", m.RelationHolds()}};
    return report;
}

void PrintJsonReport(std::FILE* out, const SimOptions& o, const CSimStats& s, const CMachine& m, bool partial,
                     const char* version)
{
    PrintJson(out, JsonReport(o, s, m, partial, version));
}

// Adds its keys to a report already begun, so the caller decides what stands around them. It
// follows the text report's figures but has no note on how far the interval can be trusted.
void AddJsonFigures(Json& r, const SimOptions& o, const CSimStats& s, const WinPlace& largest)
{
    // Each figure to the decimals the report has always given it.
    auto eur = [](long long cents) { return Rounded(Euros(cents), 2); };
    // Percentages keep 4 decimals where the text shows 2, and money keeps 2, so the file holds
    // short decimals and not the long tails of a division.
    auto percent = [](double value) { return Rounded(value, 4); };
    const double half = IntervalHalfWidth(s);
    r["seed"] = o.seed;
    // spendBonus is a bool used as an index: upperWords has the word for a kept bonus first and
    // the one for a spent bonus second.
    r["policy"] = {{"gamble_to_eur", Rounded(o.gambleTo, 2)},
                   {"hold", holdWords[static_cast<int>(o.hold)]},
                   {"nudge", nudgeWords[static_cast<int>(o.nudge)]},
                   {"upper", upperWords[o.spendBonus]},
                   {"upper_prize", upperPrizeWords[static_cast<int>(o.upperPrize)]},
                   {"ticks", o.ticks}};
    r["player"] = PlayerName(o);
    r["plays"] = s.plays;
    r["base_plays"] = s.basePlays;
    r["upper_plays"] = s.upperPlays;
    r["played_eur"] = eur(PlayedCents(s));
    r["paid_eur"] = eur(s.paidCents);
    r["paid_base_eur"] = eur(s.paidBaseCents);
    r["paid_upper_eur"] = eur(s.paidUpperCents);
    r["return_percent"] = percent(ReturnPercent(s));
    // The lower and the upper end as a list: a return of 75.5 with a half width of 3.92 gives
    // 71.58 and 79.42. Json::array keeps the pair a list.
    r["return_interval95"] = std::isnan(half)
                                 ? Json(nullptr)
                                 : Json::array({percent(ReturnPercent(s) - half), percent(ReturnPercent(s) + half)});
    r["hit_frequency_percent"] = percent(Percent(s.wins, s.basePlays));
    r["prize_draws"] = s.prizeDraws;
    r["prize_draw_percent"] = percent(Percent(s.prizeDraws, s.basePlays));
    r["expected_prize_draw_percent"] = percent(Percent(s.expectedPrizeDraws, static_cast<double>(s.basePlays)));
    // A reference into the report itself. The object is filled completely before the next key goes
    // into r, so the reference need not outlive an insertion there.
    Json& drawn = r["drawn"] = Json::object();
    for (int k = 1; k <= 9; ++k) {
        const int symbol = k % 9;
        // The designed shares are whole numbers held as doubles; llround writes them as integers,
        // 50 and not 50.0.
        drawn[symbolNames[symbol]] = {{"draws", s.drawnBySymbol[symbol]},
                                      {"share_percent", percent(Percent(s.drawnBySymbol[symbol], s.prizeDraws))},
                                      {"designed_percent", std::llround(designedDrawShare[symbol])}};
    }
    // Has a count alone, without the two shares the symbols have, so a reader that walks over this
    // object must allow for their absence.
    drawn["not affordable"] = {{"draws", s.drawsNotAffordable}};
    // The same divisor as in the text report: draws of a money prize that could be afforded.
    const long long drawnPrizes = s.prizeDraws - s.drawnBySymbol[Bell] - s.drawsNotAffordable;
    r["nudge_puzzles"] = s.nudgePuzzles;
    r["nudge_puzzle_percent"] = percent(Percent(s.nudgePuzzles, drawnPrizes));
    r["nudge_puzzles_solved"] = s.nudgePuzzlesSolved;
    r["nudges_offered"] = s.nudgesOffered;
    r["nudges_used"] = s.nudgesUsed;
    r["holds_offered"] = s.holdsOffered;
    r["held_plays"] = s.heldPlays;
    r["wins"] = s.wins;
    r["wins_direct"] = s.winsDirect;
    r["wins_held"] = s.winsHeld;
    r["wins_nudged"] = s.winsNudged;
    r["win_eur"] = eur(s.winCents);
    r["gambles"] = s.gambles;
    r["gambles_won"] = s.gamblesWon;
    r["gambles_lost"] = s.gamblesLost;
    r["paid_at_once"] = s.prizesCollectedAtOnce;
    r["bonus_earned"] = s.bonusEarned;
    r["bonus_from_lines"] = s.bonusFromLines;
    r["bonus_from_gambles"] = s.bonusFromGambles;
    r["bonus_from_exchange"] = s.bonusFromExchange;
    r["bonus_spent"] = s.bonusSpent;
    r["upper_passes"] = s.upperPasses;
    r["upper_pass_percent"] = percent(Percent(s.upperPasses, s.upperPlays));
    r["expected_upper_pass_percent"] = percent(Percent(s.expectedUpperPasses, static_cast<double>(s.upperPlays)));
    r["upper_prizes"] = s.upperPrizes;
    r["upper_prize_eur"] = eur(s.upperPrizeCents);
    r["megapots"] = s.megapots;
    r["megapots_from_hunt"] = s.megapotsFromHunt;
    r["megapot_eur"] = eur(s.megapotCents);
    r["pots_won"] = s.potsWon;
    r["pot_eur"] = eur(s.potCents);
    // Already in whole euros, so it is not passed through eur, which expects cents.
    r["largest_pot_eur"] = s.largestPot;
    // Filled at once, like drawn, before r gets another key.
    Json& features = r["features"] = Json::object();
    for (int f = 0; f < 3; ++f) features[featureNames[f]] = {{"count", s.features[f]}, {"eur", eur(s.featureCents[f])}};
    r["steps_exchanged"] = s.stepsExchanged;
    r["steps_doubled"] = s.stepsDoubled;
    // Blocks and names are matched by index. Unlike the titles in the text, the threshold here is
    // read from the block itself.
    const CBlockReturns* blocks[2] = {&s.cycles, &s.series};
    const char* names[2] = {"cycles_20000", "series_5000"};
    for (int i = 0; i < 2; ++i)
        r[names[i]] = {{"count", blocks[i]->blocks},
                       {"passing", blocks[i]->passing},
                       {"threshold_percent", std::llround(blocks[i]->thresholdPercent)},
                       {"worst_percent", percent(blocks[i]->worstPercent)}};
    AddJsonWinFigures(r, s, largest);
    // Adds the "players" key only when the run had a budget, so a reader must not count on it.
    AddJsonPlayerFigures(r, o, s);
}
