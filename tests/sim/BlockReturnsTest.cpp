// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "sim/CBlockReturns.h"

// Blocks of 4 plays (80 cents staked) judged against 50 %.
TEST(BlockReturns, JudgesEachFullBlockWithThePaymentsAfterItsLastStake)
{
    CBlockReturns blocks(4, 50.0);
    const long long paymentsAfterPlay[10] = {0, 40, 0, 0, /**/ 0, 0, 0, 39, /**/ 80, 0};
    for (long long cents : paymentsAfterPlay) {
        blocks.Stake();
        blocks.Pay(cents);
    }
    // A prize collected after the last play of a block still belongs to that block.
    blocks.Pay(0);
    EXPECT_EQ(blocks.blocks, 2);  // the third block is not full
    blocks.Finish();
    EXPECT_EQ(blocks.blocks, 2);
    EXPECT_EQ(blocks.passing, 1);  // 50 % passes, 48.75 % does not
    EXPECT_DOUBLE_EQ(blocks.worstPercent, 48.75);
    EXPECT_DOUBLE_EQ(blocks.meanPercent, 49.375);
}

TEST(BlockReturns, FinishJudgesAFullLastBlockOnce)
{
    CBlockReturns blocks(2, 75.0);
    for (int i = 0; i < 4; ++i) blocks.Stake();
    blocks.Pay(30);  // after the fourth play: the second block
    blocks.Finish();
    blocks.Finish();
    EXPECT_EQ(blocks.blocks, 2);
    EXPECT_EQ(blocks.passing, 1);  // 75 % exactly passes; the first block returned 0
    EXPECT_DOUBLE_EQ(blocks.worstPercent, 0.0);
    EXPECT_NEAR(blocks.StandardDeviation(), 53.033, 1e-3);
}

// A hall adds its machines' blocks together: the pooled figures must be those of all the
// blocks judged as one run, whichever machine had none or the worst.
TEST(BlockReturns, AddedRunsGiveTheFiguresOfAllTheirBlocks)
{
    const long long blockCents[][5] = {{0, 0, 0, 0, 0}, {30, 80, 10, 55, 0}, {100, 3, 0, 77, 12}};
    CBlockReturns all(1, 50.0), pooled(1, 50.0);
    for (const auto& run : blockCents) {
        for (int count : {0, 2, 5}) {  // a machine with no block, a short one, a full one
            CBlockReturns one(1, 50.0);
            for (int b = 0; b < count; ++b) {
                one.Stake();
                one.Pay(run[b]);
                all.Stake();
                all.Pay(run[b]);
            }
            one.Finish();
            pooled.Add(one);
        }
    }
    all.Finish();
    EXPECT_EQ(pooled.blocks, all.blocks);
    EXPECT_EQ(pooled.passing, all.passing);
    EXPECT_DOUBLE_EQ(pooled.worstPercent, all.worstPercent);
    EXPECT_NEAR(pooled.meanPercent, all.meanPercent, 1e-9);
    EXPECT_NEAR(pooled.StandardDeviation(), all.StandardDeviation(), 1e-9);
}
