// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/Symbols.h"
#include "sim/CBlockReturns.h"

// Everything the simulator counts over a run, in plain fixed fields: counting a play never
// allocates. Money is counted in cents, exactly.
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
    long long largestPot = 0;
    long long features[3] = {};  // hunt, light the line, multiply
    long long featureCents[3] = {};
    long long stepsExchanged = 0;
    long long stepsDoubled = 0;

    // A series and a cycle are whole batches: they are counted a batch at a time, which spares
    // each play two of the three counts.
    static constexpr long long batchPlays = 1000, seriesPlays = 5000, cyclePlays = 20000;
    static_assert(seriesPlays % batchPlays == 0 && cyclePlays % batchPlays == 0);
    CBlockReturns batches{batchPlays, 0.0};  // for the interval of the return
    CBlockReturns series{seriesPlays, 40.0};
    CBlockReturns cycles{cyclePlays, 75.0};

    void Stake(bool upper)
    {
        ++plays;
        ++(upper ? upperPlays : basePlays);
        if (batches.Stake()) TakeBatch();
    }
    void Pay(long long cents, bool upper)
    {
        paidCents += cents;
        (upper ? paidUpperCents : paidBaseCents) += cents;
        batches.Pay(cents);
    }
    void Finish()
    {
        if (batches.Finish()) TakeBatch();
        series.Finish();
        cycles.Finish();
    }
    // Adds another finished run (another machine of a hall) to this one.
    void Add(const CSimStats& o);

private:
    void TakeBatch()
    {
        series.TakeBlock(batchPlays, batches.judgedCents);
        cycles.TakeBlock(batchPlays, batches.judgedCents);
    }
};
