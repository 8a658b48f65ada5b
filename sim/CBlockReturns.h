// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The return of consecutive blocks of paid plays, each judged on its own: how many blocks
// returned at least a threshold, the worst block, and the mean and spread of the block
// returns (batch means, for an interval that holds although the plays of one cycle of
// holds, nudges and gambles depend on each other). Fixed size, whatever the run's length.
class CBlockReturns {
public:
    CBlockReturns(long long blockPlays, double thresholdPercent)
        : blockPlays(blockPlays), thresholdPercent(thresholdPercent)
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
    // Takes in the judged blocks of another run (another machine): the counts, the worst
    // block, and the mean and spread of all the blocks together. The other run's unfinished
    // block is not counted.
    void Add(const CBlockReturns& other);

private:
    void Close();

    long long currentPlays = 0;
    long long currentCents = 0;
};
