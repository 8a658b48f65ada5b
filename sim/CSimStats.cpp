// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CSimStats.h"

// Settles the play numbered `plays`, so it must run before the next stake raises that count. At
// the first stake the count is still 0 and there is nothing to settle.
void CSimStats::ClosePlay()
{
    if (plays == 0) return;
    // Read before Close, which sets openCents back to 0; the sessions below need the amount too.
    const long long cents = playWins.openCents;
    // A play that paid nothing skips Close, since Finish counts those as the rest, but it still
    // goes to the sessions: it costs the seated player a stake.
    if (cents != 0) playWins.Close(plays);
    if (sessions.On()) sessions.Played(cents);
}

// Adds field by field, so a new counter left out here would be missing from a hall's totals.
void CSimStats::Add(const CSimStats& o)
{
    plays += o.plays;
    basePlays += o.basePlays;
    upperPlays += o.upperPlays;
    paidCents += o.paidCents;
    paidBaseCents += o.paidBaseCents;
    paidUpperCents += o.paidUpperCents;

    prizeDraws += o.prizeDraws;
    expectedPrizeDraws += o.expectedPrizeDraws;
    for (int s = 0; s < baseSymbolCount; ++s) drawnBySymbol[s] += o.drawnBySymbol[s];
    drawsNotAffordable += o.drawsNotAffordable;
    nudgePuzzles += o.nudgePuzzles;
    nudgePuzzlesSolved += o.nudgePuzzlesSolved;

    holdsOffered += o.holdsOffered;
    heldPlays += o.heldPlays;
    holdsOfferedAgain += o.holdsOfferedAgain;
    nudgesOffered += o.nudgesOffered;
    nudgesUsed += o.nudgesUsed;

    wins += o.wins;
    winsDirect += o.winsDirect;
    winsHeld += o.winsHeld;
    winsNudged += o.winsNudged;
    for (int s = 0; s < baseSymbolCount; ++s) winsBySymbol[s] += o.winsBySymbol[s];
    winCents += o.winCents;

    gambles += o.gambles;
    gamblesWon += o.gamblesWon;
    gamblesLost += o.gamblesLost;
    prizesCollected += o.prizesCollected;
    prizesCollectedAtOnce += o.prizesCollectedAtOnce;

    bonusEarned += o.bonusEarned;
    bonusFromLines += o.bonusFromLines;
    bonusFromGambles += o.bonusFromGambles;
    bonusFromExchange += o.bonusFromExchange;
    bonusSpent += o.bonusSpent;

    upperPasses += o.upperPasses;
    expectedUpperPasses += o.expectedUpperPasses;
    upperPrizes += o.upperPrizes;
    upperPrizeCents += o.upperPrizeCents;
    megapots += o.megapots;
    megapotsFromHunt += o.megapotsFromHunt;
    megapotCents += o.megapotCents;
    potsWon += o.potsWon;
    potCents += o.potCents;
    // The pot and its play move together, and only for a strictly larger pot: after 500 at play
    // 40, another 500 at play 7 leaves 40. The play number counts within its own machine's run,
    // not across the sum.
    if (o.largestPot > largestPot) {
        largestPot = o.largestPot;
        largestPotPlay = o.largestPotPlay;
    }
    for (int f = 0; f < 3; ++f) {
        features[f] += o.features[f];
        featureCents[f] += o.featureCents[f];
    }
    stepsExchanged += o.stepsExchanged;
    stepsDoubled += o.stepsDoubled;
    playWins.Add(o.playWins);
    sessions.Add(o.sessions);

    batches.Add(o.batches);
    series.Add(o.series);
    cycles.Add(o.cycles);
}
