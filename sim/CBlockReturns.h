// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "machine/PayTable.h"
#include "sim/CCounts.h"

// The return of consecutive blocks of paid plays, each judged on its own: how many blocks
// returned at least a threshold, the worst block, and the mean and spread of the block
// returns (batch means, for an interval that holds although the plays of one cycle of
// holds, nudges and gambles depend on each other). With `distribution`, also how the block
// returns spread (the best, and every return to the tenth of a point) and, once asked
// for, the return of each block in turn.
class CBlockReturns {
public:
    CBlockReturns(long long blockPlays, double thresholdPercent, bool distribution = false)
        : blockPlays(blockPlays), thresholdPercent(thresholdPercent), distribution(distribution)
    {}

    // A paid play begins; the block before it is judged when it was full. True when it was:
    // what that block returned is then in judgedCents.
    bool Stake()
    {
        const bool full = currentPlays == blockPlays;
        if (full) Close();
        ++currentPlays;
        return full;
    }
    void Pay(long long cents) { currentCents += cents; }
    // The run has ended: judges the last block when it is full, and says whether it was.
    bool Finish()
    {
        const bool full = currentPlays == blockPlays;
        if (full) Close();
        return full;
    }
    // Takes in a judged block of shorter blocks (`plays` of them dividing blockPlays): the
    // same figures as its stakes and payments one by one, for the price of one call. A full
    // block of these is judged when the next is taken in, or at Finish.
    void TakeBlock(long long plays, long long cents)
    {
        if (currentPlays == blockPlays) Close();
        currentPlays += plays;
        currentCents += cents;
    }

    long long blockPlays;
    double thresholdPercent;
    long long blocks = 0;
    long long passing = 0;  // blocks returning at least thresholdPercent
    double worstPercent = 0.0;
    double meanPercent = 0.0;
    double sumSquares = 0.0;    // of the deviations from the mean, updated one block at a time
    long long judgedCents = 0;  // what the last judged block returned
    // With a distribution: the best block, the blocks by their return in tenths of a point
    // (79.95 % counts as 799), and, while keepsTrail, what each block paid, in cents, in turn.
    bool distribution;
    double bestPercent = 0.0;
    CCounts tenths;
    bool keepsTrail = false;
    std::vector<long long> trail;

    // The figures of the judged blocks under their names, for visit(name, field): what
    // Add takes from another run.
    template <class Blocks, class Visit>
    static void VisitJudged(Blocks& b, Visit&& visit)
    {
        visit("blocks", b.blocks);
        visit("passing", b.passing);
        visit("worst_percent", b.worstPercent);
        visit("mean_percent", b.meanPercent);
        visit("sum_squares", b.sumSquares);
        if (!b.distribution) return;
        visit("best_percent", b.bestPercent);
        visit("tenths", b.tenths);
        visit("trail", b.trail);
    }

    // The block under way, which a run stopped between two plays goes on with: what a
    // checkpoint keeps besides the judged blocks.
    template <class Blocks, class Visit>
    static void VisitUnderWay(Blocks& b, Visit&& visit)
    {
        visit("current_plays", b.currentPlays);
        visit("current_cents", b.currentCents);
    }

    double StandardDeviation() const;
    // The tenth of a point a block's return falls in: the key of `tenths`.
    long long TenthOf(long long cents) const { return cents * 1000 / (stakeCents * blockPlays); }
    // Takes in the judged blocks of another run (another machine): the counts, the worst
    // and best blocks, the mean and spread and the distribution of all the blocks together,
    // and the trails block by block, what the machines paid in their first blocks, their
    // second... The other run's unfinished block is not counted.
    void Add(const CBlockReturns& other);

private:
    void Close();

    long long currentPlays = 0;
    long long currentCents = 0;
};
