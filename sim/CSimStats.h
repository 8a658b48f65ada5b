// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/Symbols.h"
#include "sim/CBlockReturns.h"
#include "sim/CPlayWins.h"
#include "sim/CPlayerSessions.h"

// Everything the simulator counts over a run, in plain fixed fields: counting a play never
// allocates (a judged block or a player who leaves, every few thousand plays, may). Money
// is counted in cents, exactly.
class CSimStats {
public:
    // Paid plays as the machine counts them: base plays from idle and upper plays.
    long long plays = 0;
    long long basePlays = 0;
    long long upperPlays = 0;

    long long paidCents = 0;       // "COBROS": all that was paid to the player
    long long paidBaseCents = 0;   // base prizes collected
    long long paidUpperCents = 0;  // upper prizes collected, step by step or at once

    // The decision of a paid base play.
    long long prizeDraws = 0;                       // the draw reached the threshold
    double expectedPrizeDraws = 0.0;                // what the thresholds in force promised
    long long drawnBySymbol[baseSymbolCount] = {};  // Bell = three bells
    long long drawsNotAffordable = 0;               // drawn, but the bank could not cover it
    long long nudgePuzzles = 0;                     // drawn prizes hidden above the pay line
    long long nudgePuzzlesSolved = 0;

    long long holdsOffered = 0;
    long long heldPlays = 0;
    long long holdsOfferedAgain = 0;  // a held play with nothing held offered holds again
    long long nudgesOffered = 0;
    long long nudgesUsed = 0;

    // Winning lines, by how they came, and what they showed.
    long long wins = 0;
    long long winsDirect = 0;
    long long winsHeld = 0;
    long long winsNudged = 0;
    long long winsBySymbol[baseSymbolCount] = {};
    long long winCents = 0;  // the prizes as first shown, before any gamble

    long long gambles = 0;
    long long gamblesWon = 0;
    long long gamblesLost = 0;
    long long prizesCollected = 0;
    long long prizesCollectedAtOnce = 0;  // a win with more than 120 credits

    long long bonusEarned = 0;
    long long bonusFromLines = 0;     // bells on the pay line
    long long bonusFromGambles = 0;   // lost gambles
    long long bonusFromExchange = 0;  // upper steps exchanged
    long long bonusSpent = 0;         // upper plays

    // The upper game.
    long long upperPasses = 0;  // the draw reached the threshold
    double expectedUpperPasses = 0.0;
    long long upperPrizes = 0;  // a line of Pouch, Tree or dollars
    long long upperPrizeCents = 0;
    long long megapots = 0;
    long long megapotsFromHunt = 0;
    long long megapotCents = 0;  // what the megapot presses awarded
    long long potsWon = 0;
    long long potCents = 0;
    long long largestPot = 0;    // in whole euros
    long long features[3] = {};  // hunt, light the line, multiply
    long long featureCents[3] = {};
    long long stepsExchanged = 0;
    long long stepsDoubled = 0;
    long long largestPotPlay = 0;  // the paid play that started the largest pot won

    // Each paid play by what it paid; and the players of a budget, when one is set.
    CPlayWins playWins;
    CPlayerSessions sessions;

    // A series and a cycle are whole batches: they are counted a batch at a time, which spares
    // each play two of the three counts.
    static constexpr long long batchPlays = 1000, seriesPlays = 5000, cyclePlays = 20000;
    static_assert(seriesPlays % batchPlays == 0 && cyclePlays % batchPlays == 0);
    CBlockReturns batches{batchPlays, 0.0};  // for the interval of the return
    CBlockReturns series{seriesPlays, 40.0, true};
    CBlockReturns cycles{cyclePlays, 75.0, true};

    void Stake(bool upper)
    {
        // The play before ends with this stake: what it paid is known. Only a play that
        // paid, or a player's play, needs a look.
        if (playWins.openCents + sessions.budgetCents != 0) ClosePlay();
        ++plays;
        ++(upper ? upperPlays : basePlays);
        if (batches.Stake()) TakeBatch();
    }
    void Pay(long long cents, bool upper)
    {
        paidCents += cents;
        (upper ? paidUpperCents : paidBaseCents) += cents;
        batches.Pay(cents);
        playWins.Pay(cents);
    }
    void Finish()
    {
        if (finished) return;
        finished = true;
        ClosePlay();
        playWins.Finish(plays);
        if (batches.Finish()) TakeBatch();
        series.Finish();
        cycles.Finish();
    }
    // Adds another finished run (another machine of a hall) to this one.
    void Add(const CSimStats& o);

    // Every figure of a finished run under its name, for visit(name, field) with a field
    // of long long, double, long long[N] or CBlockReturns: the one list a shard report is
    // written and read back by, so that a merged hall adds up the very same numbers.
    template <class Stats, class Visit>
    static void VisitFigures(Stats& s, Visit&& visit)
    {
        visit("plays", s.plays);
        visit("base_plays", s.basePlays);
        visit("upper_plays", s.upperPlays);
        visit("paid_cents", s.paidCents);
        visit("paid_base_cents", s.paidBaseCents);
        visit("paid_upper_cents", s.paidUpperCents);
        visit("prize_draws", s.prizeDraws);
        visit("expected_prize_draws", s.expectedPrizeDraws);
        visit("drawn_by_symbol", s.drawnBySymbol);
        visit("draws_not_affordable", s.drawsNotAffordable);
        visit("nudge_puzzles", s.nudgePuzzles);
        visit("nudge_puzzles_solved", s.nudgePuzzlesSolved);
        visit("holds_offered", s.holdsOffered);
        visit("held_plays", s.heldPlays);
        visit("holds_offered_again", s.holdsOfferedAgain);
        visit("nudges_offered", s.nudgesOffered);
        visit("nudges_used", s.nudgesUsed);
        visit("wins", s.wins);
        visit("wins_direct", s.winsDirect);
        visit("wins_held", s.winsHeld);
        visit("wins_nudged", s.winsNudged);
        visit("wins_by_symbol", s.winsBySymbol);
        visit("win_cents", s.winCents);
        visit("gambles", s.gambles);
        visit("gambles_won", s.gamblesWon);
        visit("gambles_lost", s.gamblesLost);
        visit("prizes_collected", s.prizesCollected);
        visit("prizes_collected_at_once", s.prizesCollectedAtOnce);
        visit("bonus_earned", s.bonusEarned);
        visit("bonus_from_lines", s.bonusFromLines);
        visit("bonus_from_gambles", s.bonusFromGambles);
        visit("bonus_from_exchange", s.bonusFromExchange);
        visit("bonus_spent", s.bonusSpent);
        visit("upper_passes", s.upperPasses);
        visit("expected_upper_passes", s.expectedUpperPasses);
        visit("upper_prizes", s.upperPrizes);
        visit("upper_prize_cents", s.upperPrizeCents);
        visit("megapots", s.megapots);
        visit("megapots_from_hunt", s.megapotsFromHunt);
        visit("megapot_cents", s.megapotCents);
        visit("pots_won", s.potsWon);
        visit("pot_cents", s.potCents);
        visit("largest_pot_eur", s.largestPot);
        visit("features", s.features);
        visit("feature_cents", s.featureCents);
        visit("steps_exchanged", s.stepsExchanged);
        visit("steps_doubled", s.stepsDoubled);
        visit("largest_pot_play", s.largestPotPlay);
        visit("plays_by_win", s.playWins.playsByRange);
        visit("cents_by_win", s.playWins.centsByRange);
        visit("win_cents_squares", s.playWins.centsSquares);
        visit("largest_win_cents", s.playWins.largestCents);
        visit("largest_win_play", s.playWins.largestPlay);
        visit("players", s.sessions.players);
        visit("players_doubled", s.sessions.doubled);
        visit("players_at_limit", s.sessions.atLimit);
        visit("players_reached", s.sessions.reached);
        visit("players_ahead", s.sessions.ahead);
        visit("player_lengths", s.sessions.lengths);
        visit("batches", s.batches);
        visit("series", s.series);
        visit("cycles", s.cycles);
    }

    // The play and the player under way, which a run stopped between two plays goes on
    // with: what a checkpoint keeps besides the figures (and the blocks under way).
    template <class Stats, class Visit>
    static void VisitUnderWay(Stats& s, Visit&& visit)
    {
        visit("open_play_cents", s.playWins.openCents);
        visit("player_credit_cents", s.sessions.credit);
        visit("player_plays", s.sessions.played);
        visit("player_marks", s.sessions.marks);
    }

private:
    // Ends the play under way (none before the first stake).
    void ClosePlay();

    bool finished = false;  // the last play and the last blocks are judged
    void TakeBatch()
    {
        series.TakeBlock(batchPlays, batches.judgedCents);
        cycles.TakeBlock(batchPlays, batches.judgedCents);
    }
};
