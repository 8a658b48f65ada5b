// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Report.h"

#include <cmath>

#include "machine/CMachine.h"

const double designedDrawShare[baseSymbolCount] = {4.0, 50.0, 20.0, 10.0, 8.0, 5.0, 1.0, 1.0, 1.0};

double Percent(double part, double whole)
{
    return whole > 0.0 ? 100.0 * part / whole : 0.0;
}

double Percent(long long part, long long whole)
{
    return Percent(static_cast<double>(part), static_cast<double>(whole));
}

double Euros(long long cents)
{
    return static_cast<double>(cents) / 100.0;
}

void PrintJsonString(std::FILE* out, const char* text)
{
    std::fputc('"', out);
    for (const char* c = text; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == '"' || u == '\\')
            std::fprintf(out, "\\%c", u);
        else if (u < 0x20)
            std::fprintf(out, "\\u%04x", u);
        else
            std::fputc(u, out);
    }
    std::fputc('"', out);
}

namespace {

const char* const symbolNames[baseSymbolCount] = {"three bells", "Orange",   "Plum",   "Grapes", "Cherries",
                                                  "Watermelon",  "GreenBar", "RedBar", "BlueBar"};
const char* const linePrizes[9] = {"", "0.80", "1.60", "2.40", "4.00", "8.00", "20.00", "40.00", "80.00"};
const char* const featureNames[3] = {"hunt", "light_the_line", "multiply"};
const char* const featureTitles[3] = {"CAZA EL PREMIO", "ENCIENDE LA LINEA", "MULTIPLICA"};

long long PlayedCents(const CSimStats& s)
{
    return 20 * s.plays;
}

double ReturnPercent(const CSimStats& s)
{
    return Percent(s.paidCents, PlayedCents(s));
}

// Half width of the 95 % interval of the return, from the spread of 1,000-play batches.
double IntervalHalfWidth(const CSimStats& s)
{
    const CBlockReturns& b = s.batches;
    return b.blocks > 1 ? 1.96 * b.StandardDeviation() / std::sqrt(static_cast<double>(b.blocks)) : NAN;
}

const char* HoldName(HoldPolicy p)
{
    return p == HoldPolicy::Pair ? "pair" : p == HoldPolicy::None ? "none" : "best";
}

void PrintCycle(std::FILE* out, const char* title, const CBlockReturns& b)
{
    if (b.blocks == 0) {
        std::fprintf(out, "  %-38s none complete\n", title);
        return;
    }
    std::fprintf(out, "  %-38s %lld of %lld (%.2f %%), worst %.2f %%\n", title, b.passing, b.blocks,
                 Percent(b.passing, b.blocks), b.worstPercent);
}

}  // namespace

void PrintPartialLine(std::FILE* out, long long done, long long wanted)
{
    std::fprintf(out, "kavrim-sim: interrupted: a partial report of the %lld paid plays done, of %lld\n", done, wanted);
}

void PrintJsonPartial(std::FILE* out, long long wanted)
{
    std::fprintf(out, "  \"partial\": true, \"plays_wanted\": %lld,\n", wanted);
}

void PrintReport(std::FILE* out, const SimOptions& o, const CSimStats& s, const CMachine& m, bool partial)
{
    if (partial) PrintPartialLine(out, s.plays, o.plays);
    std::fprintf(out, "kavrim-sim: %lld paid plays, seed %u\n", s.plays, o.seed);
    PrintPlayerLine(out, o);
    PrintFigures(out, s);
    PrintFinalCounters(out, m);
}

void PrintFinalCounters(std::FILE* out, const CMachine& m)
{
    std::fprintf(out, "\nFinal counters\n");
    std::fprintf(out,
                 "  totalPlays %d  bankUnits %d  potUnits %d  paidUnits %d  bonus %d  megapot %d  (bank %.2f EUR)\n",
                 m.totalPlays, m.bankUnits, m.potUnits, m.paidUnits, m.bonus, m.megapot, m.bankUnits * 0.2);
    std::fprintf(out, "  totalPlays = bankUnits + potUnits + paidUnits: %s\n", m.RelationHolds() ? "holds" : "BROKEN");
}

void PrintPlayerLine(std::FILE* out, const SimOptions& o)
{
    if (o.gambleTo > 0.0)
        std::fprintf(out, "player: gamble a prize below %.2f", o.gambleTo);
    else
        std::fprintf(out, "player: collect every prize");
    std::fprintf(out, ", hold %s, nudge %s, %s, upper prizes %s, %d ticks before a press\n", HoldName(o.hold),
                 o.nudge == NudgePolicy::Smart ? "smart" : "none",
                 o.spendBonus ? "bonus spent on the upper game" : "bonus kept",
                 o.upperPrize == UpperPrizePolicy::Collect ? "collected" : "exchanged", o.ticks);
}

void PrintFigures(std::FILE* out, const CSimStats& s)
{
    std::fprintf(out, "\nMoney\n");
    std::fprintf(out, "  played          %14.2f EUR  (%lld base plays, %lld upper plays)\n", Euros(PlayedCents(s)),
                 s.basePlays, s.upperPlays);
    std::fprintf(out, "  paid            %14.2f EUR  (base %.2f, upper %.2f)\n", Euros(s.paidCents),
                 Euros(s.paidBaseCents), Euros(s.paidUpperCents));
    double half = IntervalHalfWidth(s);
    if (std::isnan(half))
        std::fprintf(out, "  return          %13.2f %%\n", ReturnPercent(s));
    else
        std::fprintf(out, "  return          %13.2f %%   95 %% interval %.2f .. %.2f %%\n", ReturnPercent(s),
                     ReturnPercent(s) - half, ReturnPercent(s) + half);
    std::fprintf(out, "  hit frequency   %13.2f %%   of base plays end in a winning line (1 in %.1f)\n",
                 Percent(s.wins, s.basePlays), s.wins ? static_cast<double>(s.basePlays) / s.wins : 0.0);

    std::fprintf(out, "\nBase game\n");
    std::fprintf(out, "  prize draws     %13.2f %%   of base plays (%.2f %% by the thresholds in force)\n",
                 Percent(s.prizeDraws, s.basePlays), Percent(s.expectedPrizeDraws, static_cast<double>(s.basePlays)));
    std::fprintf(out, "  %-22s %10s %9s %9s\n", "drawn", "draws", "share", "designed");
    for (int k = 1; k <= 9; ++k) {
        int symbol = k % 9;  // three bells last, as the pay table lists them
        char label[32];
        std::snprintf(label, sizeof label, "%-11s %s", symbolNames[symbol], linePrizes[symbol]);
        std::fprintf(out, "  %-22s %10lld %7.2f %% %7.0f %%\n", label, s.drawnBySymbol[symbol],
                     Percent(s.drawnBySymbol[symbol], s.prizeDraws), designedDrawShare[symbol]);
    }
    std::fprintf(out, "  %-22s %10lld %7.2f %%\n", "not affordable", s.drawsNotAffordable,
                 Percent(s.drawsNotAffordable, s.prizeDraws));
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
    std::fprintf(out,
                 "  megapots        %14lld   (%lld from the hunt), %.2f EUR; %lld pots won, %.2f EUR, largest %lld\n",
                 s.megapots, s.megapotsFromHunt, Euros(s.megapotCents), s.potsWon, Euros(s.potCents), s.largestPot);
    for (int f = 0; f < 3; ++f)
        std::fprintf(out, "  %-17s %12lld   %.2f EUR\n", featureTitles[f], s.features[f], Euros(s.featureCents[f]));
    std::fprintf(out, "  steps exchanged %14lld   (%lld doubled)\n", s.stepsExchanged, s.stepsDoubled);

    std::fprintf(out, "\nCycles\n");
    PrintCycle(out, "20,000-play cycles returning >= 75 %:", s.cycles);
    PrintCycle(out, "5,000-play series returning >= 40 %:", s.series);
}

void PrintJsonReport(std::FILE* out, const SimOptions& o, const CSimStats& s, const CMachine& m, bool partial)
{
    std::fprintf(out, "{\n");
    if (partial) PrintJsonPartial(out, o.plays);
    PrintJsonFigures(out, o, s);
    std::fprintf(out,
                 "  \"counters\": {\"totalPlays\": %d, \"bankUnits\": %d, \"potUnits\": %d, \"paidUnits\": %d, "
                 "\"bonus\": %d, \"megapot\": %d, \"relation_holds\": %s}\n",
                 m.totalPlays, m.bankUnits, m.potUnits, m.paidUnits, m.bonus, m.megapot,
                 m.RelationHolds() ? "true" : "false");
    std::fprintf(out, "}\n");
}

void PrintJsonFigures(std::FILE* out, const SimOptions& o, const CSimStats& s)
{
    double half = IntervalHalfWidth(s);
    std::fprintf(out,
                 "  \"seed\": %u,\n  \"policy\": {\"gamble_to\": %.2f, \"hold\": \"%s\", \"nudge\": \"%s\", "
                 "\"upper\": \"%s\", \"upper_prize\": \"%s\", \"ticks\": %d},\n",
                 o.seed, o.gambleTo, HoldName(o.hold), o.nudge == NudgePolicy::Smart ? "smart" : "none",
                 o.spendBonus ? "play" : "keep", o.upperPrize == UpperPrizePolicy::Collect ? "collect" : "exchange",
                 o.ticks);
    std::fprintf(out, "  \"plays\": %lld, \"base_plays\": %lld, \"upper_plays\": %lld,\n", s.plays, s.basePlays,
                 s.upperPlays);
    std::fprintf(out, "  \"played\": %.2f, \"paid\": %.2f, \"paid_base\": %.2f, \"paid_upper\": %.2f,\n",
                 Euros(PlayedCents(s)), Euros(s.paidCents), Euros(s.paidBaseCents), Euros(s.paidUpperCents));
    if (std::isnan(half))
        std::fprintf(out, "  \"return_percent\": %.4f, \"return_interval95\": null,\n", ReturnPercent(s));
    else
        std::fprintf(out, "  \"return_percent\": %.4f, \"return_interval95\": [%.4f, %.4f],\n", ReturnPercent(s),
                     ReturnPercent(s) - half, ReturnPercent(s) + half);
    std::fprintf(out, "  \"hit_frequency_percent\": %.4f,\n", Percent(s.wins, s.basePlays));
    std::fprintf(out, "  \"prize_draws\": %lld, \"prize_draw_percent\": %.4f, \"expected_prize_draw_percent\": %.4f,\n",
                 s.prizeDraws, Percent(s.prizeDraws, s.basePlays),
                 Percent(s.expectedPrizeDraws, static_cast<double>(s.basePlays)));
    std::fprintf(out, "  \"drawn\": {");
    for (int k = 1; k <= 9; ++k) {
        int symbol = k % 9;
        std::fprintf(out, "\"%s\": {\"draws\": %lld, \"share_percent\": %.4f, \"designed_percent\": %.0f}, ",
                     symbolNames[symbol], s.drawnBySymbol[symbol], Percent(s.drawnBySymbol[symbol], s.prizeDraws),
                     designedDrawShare[symbol]);
    }
    std::fprintf(out, "\"not affordable\": {\"draws\": %lld}},\n", s.drawsNotAffordable);
    long long drawnPrizes = s.prizeDraws - s.drawnBySymbol[Bell] - s.drawsNotAffordable;
    std::fprintf(out, "  \"nudge_puzzles\": %lld, \"nudge_puzzle_percent\": %.4f, \"nudge_puzzles_solved\": %lld,\n",
                 s.nudgePuzzles, Percent(s.nudgePuzzles, drawnPrizes), s.nudgePuzzlesSolved);
    std::fprintf(out,
                 "  \"nudges_offered\": %lld, \"nudges_used\": %lld, \"holds_offered\": %lld, \"held_plays\": %lld,\n",
                 s.nudgesOffered, s.nudgesUsed, s.holdsOffered, s.heldPlays);
    std::fprintf(
        out,
        "  \"wins\": %lld, \"wins_direct\": %lld, \"wins_held\": %lld, \"wins_nudged\": %lld, \"win_value\": %.2f,\n",
        s.wins, s.winsDirect, s.winsHeld, s.winsNudged, Euros(s.winCents));
    std::fprintf(out, "  \"gambles\": %lld, \"gambles_won\": %lld, \"gambles_lost\": %lld, \"paid_at_once\": %lld,\n",
                 s.gambles, s.gamblesWon, s.gamblesLost, s.prizesCollectedAtOnce);
    std::fprintf(out,
                 "  \"bonus_earned\": %lld, \"bonus_from_lines\": %lld, \"bonus_from_gambles\": %lld, "
                 "\"bonus_from_exchange\": %lld, \"bonus_spent\": %lld,\n",
                 s.bonusEarned, s.bonusFromLines, s.bonusFromGambles, s.bonusFromExchange, s.bonusSpent);
    std::fprintf(out,
                 "  \"upper_passes\": %lld, \"upper_pass_percent\": %.4f, \"expected_upper_pass_percent\": %.4f,\n",
                 s.upperPasses, Percent(s.upperPasses, s.upperPlays),
                 Percent(s.expectedUpperPasses, static_cast<double>(s.upperPlays)));
    std::fprintf(out, "  \"upper_prizes\": %lld, \"upper_prize_value\": %.2f,\n", s.upperPrizes,
                 Euros(s.upperPrizeCents));
    std::fprintf(out,
                 "  \"megapots\": %lld, \"megapots_from_hunt\": %lld, \"megapot_value\": %.2f, \"pots_won\": %lld, "
                 "\"pot_value\": %.2f, \"largest_pot\": %lld,\n",
                 s.megapots, s.megapotsFromHunt, Euros(s.megapotCents), s.potsWon, Euros(s.potCents), s.largestPot);
    std::fprintf(out, "  \"features\": {");
    for (int f = 0; f < 3; ++f)
        std::fprintf(out, "\"%s\": {\"count\": %lld, \"value\": %.2f}%s", featureNames[f], s.features[f],
                     Euros(s.featureCents[f]), f < 2 ? ", " : "");
    std::fprintf(out, "},\n  \"steps_exchanged\": %lld, \"steps_doubled\": %lld,\n", s.stepsExchanged, s.stepsDoubled);
    const CBlockReturns* blocks[2] = {&s.cycles, &s.series};
    const char* names[2] = {"cycles_20000", "series_5000"};
    for (int i = 0; i < 2; ++i)
        std::fprintf(
            out,
            "  \"%s\": {\"count\": %lld, \"passing\": %lld, \"threshold_percent\": %.0f, \"worst_percent\": %.4f},\n",
            names[i], blocks[i]->blocks, blocks[i]->passing, blocks[i]->thresholdPercent, blocks[i]->worstPercent);
}
