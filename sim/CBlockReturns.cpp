// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CBlockReturns.h"

#include <cmath>

// Judges the block under way and empties it for the next. Its callers come here only when
// currentPlays equals blockPlays, so the stake is that of a whole block: 1000 plays stake 20000
// cents, and 16000 paid make 80 %.
void CBlockReturns::Close()
{
    // A paid play stakes 20 cents.
    double percent = 100.0 * static_cast<double>(currentCents) / (20.0 * static_cast<double>(blockPlays));
    ++blocks;
    if (percent >= thresholdPercent) ++passing;
    // The count already includes this block, so the first one sets the worst outright; the initial
    // 0 would otherwise stand for good.
    if (blocks == 1 || percent < worstPercent) worstPercent = percent;
    double delta = percent - meanPercent;
    meanPercent += delta / static_cast<double>(blocks);
    // One factor is taken from the old mean, the other from the new: 80 then 90 adds 10 * 5 = 50,
    // the same as 25 + 25 about 85.
    sumSquares += delta * (percent - meanPercent);
    judgedCents = currentCents;
    if (distribution) {
        if (blocks == 1 || percent > bestPercent) bestPercent = percent;
        tenths.Count(TenthOf(currentCents));
        if (keepsTrail) trail.push_back(currentCents);
    }
    currentPlays = 0;
    currentCents = 0;
}

void CBlockReturns::Add(const CBlockReturns& other)
{
    if (other.blocks == 0) return;
    tenths.Add(other.tenths);
    if (trail.size() < other.trail.size()) trail.resize(other.trail.size());
    for (std::size_t i = 0; i < other.trail.size(); ++i) trail[i] += other.trail[i];
    if (blocks == 0) {
        blocks = other.blocks;
        passing = other.passing;
        worstPercent = other.worstPercent;
        bestPercent = other.bestPercent;
        meanPercent = other.meanPercent;
        sumSquares = other.sumSquares;
        return;
    }
    // Two sets of blocks pooled: the means weighted by their counts, the squares with the
    // distance between the means.
    const double n = static_cast<double>(blocks), m = static_cast<double>(other.blocks);
    const double delta = other.meanPercent - meanPercent;
    meanPercent += delta * m / (n + m);
    // Pooling one block at 80 with one at 90 adds 100 * 1 * 1 / 2 = 50, just what Close reaches
    // block by block.
    sumSquares += other.sumSquares + delta * delta * n * m / (n + m);
    blocks += other.blocks;
    passing += other.passing;
    if (other.worstPercent < worstPercent) worstPercent = other.worstPercent;
    if (other.bestPercent > bestPercent) bestPercent = other.bestPercent;
}

double CBlockReturns::StandardDeviation() const
{
    return blocks > 1 ? std::sqrt(sumSquares / static_cast<double>(blocks - 1)) : 0.0;
}
