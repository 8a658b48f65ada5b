// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "machine/Roll.h"
#include "tests/machine/RollScript.h"

namespace {

// Checks the random generator against fixed values and against CRollModel, a separate writing of
// its formula, for single draws, batches and arranged draws. The tests share one generator state,
// so each sets it before drawing.
TEST(Roll, SeedOneGivesTheGeneratorsKnownOpening)
{
    SeedRoll(1);
    const int opening[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int expected : opening) {
        // Raw draws have 15 bits, so a modulus of 32768 returns them unchanged.
        EXPECT_EQ(Roll(32768), expected);
    }
}

TEST(Roll, FollowsTheFormulaForAnySeedAndModulus)
{
    for (unsigned int seed : {0u, 1u, 12345u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SeedRoll(seed);
        CRollModel model(seed);
        for (int i = 0; i < 200; ++i) {
            const int n = 1 + i % 100;
            const int expected = model.Next(n);
            ASSERT_EQ(Roll(n), expected) << "seed " << seed << " draw " << i;
        }
        // Comparing states catches differences the modulus hides; with n = 1, for example, every
        // draw is 0.
        EXPECT_EQ(RollState(), model.state);
    }
}

// Draws taken several at once, each from the state before the first, are the draws one by
// one, and leave the generator where those would.
TEST(Roll, SeveralDrawsAtOnceAreTheDrawsOneByOne)
{
    for (unsigned int seed : {0u, 1u, 77u, 0xFFFFFFFFu}) {
        SeedRoll(seed);
        CRollModel model(seed);
        int three[3], six[6];
        // The array's length sets the number of draws, three here and six next.
        RollSeveral(9, three);
        RollSeveral(100, six);
        for (int draw : three) EXPECT_EQ(draw, model.Next(9)) << "seed " << seed;
        for (int draw : six) EXPECT_EQ(draw, model.Next(100)) << "seed " << seed;
        EXPECT_EQ(RollState(), model.state) << "seed " << seed;
    }
    // Looking 0 steps ahead must return the state itself; 2 steps apply the formula twice,
    // wrapping at 32 bits.
    static_assert(RollAhead(0).From(12345u) == 12345u);
    static_assert(RollAhead(2).From(1u) == (1u * 214013u + 2531011u) * 214013u + 2531011u);
}

TEST(Roll, ArrangedDrawsComeOutAsWanted)
{
    ASSERT_TRUE(ArrangeDraws({{100, 95}, {9, 8}, {3, 2}}));
    EXPECT_EQ(Roll(100), 95);
    EXPECT_EQ(Roll(9), 8);
    EXPECT_EQ(Roll(3), 2);
}

}  // namespace
