// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/machine/UpperTestSupport.h"

TEST(UpperSurprise, ChoiceAndItsPreparation)
{
    for (int feature = 0; feature < 3; ++feature) {
        SCOPED_TRACE("feature " + std::to_string(feature));
        const unsigned int seed = SeedFor({{3, feature}});
        SeedRoll(seed);
        Roll(3);
        const unsigned int afterChoice = RollState();

        SeedRoll(seed);
        CMachine m = MachineWithBank(1000);
        m.linesToLight = -1;
        m.multiplyFactor = -1;
        m.ChooseSurprise();
        EXPECT_EQ(m.surpriseFeature, feature);
        // The hunt draws nothing more until it starts; the others prepare at once.
        EXPECT_EQ(RollState() == afterChoice, feature == SurpriseHunt);
        EXPECT_EQ(m.linesToLight != -1, feature == SurpriseLightLine);
        EXPECT_EQ(m.multiplyFactor != -1, feature == SurpriseMultiply);
    }
}

// The hidden cell is Roll(3) column, Roll(3) level on a board without Luck. It keeps its
// symbol only when the bank covers it; Spot always stays.
TEST(UpperSurprise, HuntHiddenCellByBank)
{
    struct Case {
        int symbol;  // what the losing board puts in the hidden cell
        int bankUnits;
        int hidden;
        double prize;
        int state;
    };
    const Case cases[] = {
        {GreenDollar, 101, GreenDollar, 20.0, UpperPrizeHeld},
        {GreenDollar, 100, Pouch, 4.0, UpperPrizeHeld},
        {RedDollar, 201, RedDollar, 40.0, UpperPrizeHeld},
        {RedDollar, 200, Pouch, 4.0, UpperPrizeHeld},
        {BlueDollar, 401, BlueDollar, 80.0, UpperPrizeHeld},
        {BlueDollar, 400, Pouch, 4.0, UpperPrizeHeld},
        {Tree, 21, Tree, 4.0, UpperPrizeHeld},
        {Pouch, 21, Pouch, 4.0, UpperPrizeHeld},
        {Spot, 0, Spot, 0.0, UpperMegapot},
        {Spot, 100000, Spot, 0.0, UpperMegapot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("symbol " + std::to_string(c.symbol) + " bank units " + std::to_string(c.bankUnits));
        int column = 0;
        int level = 0;
        const unsigned int seed = SeedWhere([&] {
            column = Roll(3);
            level = Roll(3);
            CMachine scratch;
            scratch.ComposeLosingBoard(Luck);
            return scratch.upperBoard[3 * column + level] == c.symbol;
        });
        ASSERT_NE(seed, 0u);
        SeedRoll(seed);
        CMachine m = MachineWithBank(c.bankUnits);
        m.prize = 99.0;
        m.upperState = UpperHunt;
        m.PrepareHunt();
        EXPECT_EQ(m.targetColumn, column);
        EXPECT_EQ(m.targetLevel, level);
        EXPECT_EQ(m.upperBoard[3 * column + level], c.hidden);

        m.PayHunt();
        EXPECT_EQ(m.prize, c.prize);
        EXPECT_EQ(m.upperState, c.state);
        if (c.state == UpperPrizeHeld) {
            EXPECT_EQ(m.upperSteps, static_cast<int>(c.prize) / 4);
        }
        // The board now shows one line of what was found.
        const std::vector<int> lines = CompleteLines(m.upperBoard);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(m.upperBoard[upperLines[lines[0] - 1][0]], c.hidden);
    }
}

// A hunt starts only after an upper prize draw, so with a bank above 8.00.
TEST(UpperSurprise, HuntNeverHidesLuckAndPaysOnlyWhatTheBankCovers)
{
    for (int bank = 41; bank <= 601; bank += 20) {
        for (unsigned int seed = 1; seed <= 400; ++seed) {
            SeedRoll(seed);
            CMachine m = MachineWithBank(bank);
            m.upperState = UpperHunt;
            m.PrepareHunt();
            ASSERT_EQ(CountSymbol(m.upperBoard, Luck), 0) << "bank " << bank << " seed " << seed;
            m.PayHunt();
            if (m.upperState == UpperMegapot) {
                ASSERT_EQ(m.prize, 0.0);
            } else {
                ASSERT_EQ(m.upperState, UpperPrizeHeld);
                ASSERT_GE(m.prize, 4.0);
                ASSERT_GT(m.Bank(), m.prize) << "bank " << bank << " seed " << seed;
                ASSERT_EQ(m.prize, 4.0 * m.upperSteps);
            }
        }
    }
}

TEST(UpperSurprise, LightTheLineBands)
{
    struct Case {
        int bankUnits;
        int r;
        int lines;
    };
    const Case cases[] = {
        {101, 91, 5}, {101, 90, 4}, {101, 81, 4}, {101, 80, 3}, {101, 71, 3}, {101, 70, 2}, {101, 61, 2},
        {101, 60, 1}, {101, 0, 1},  {100, 99, 4}, {81, 81, 4},  {81, 80, 3},  {81, 61, 2},  {81, 60, 1},
        {80, 99, 3},  {61, 71, 3},  {61, 70, 2},  {61, 60, 1},  {60, 99, 2},  {41, 61, 2},  {41, 60, 1},
        {40, 99, 1},  {21, 99, 1},  {21, 0, 1},   {20, 99, 0},  {0, 50, 0},
    };
    for (const Case& c : cases) {
        SeedRoll(SeedFor({{100, c.r}}));
        CMachine m = MachineWithBank(c.bankUnits);
        m.PrepareLightLine();
        EXPECT_EQ(m.linesToLight, c.lines) << "bank units " << c.bankUnits << " r " << c.r;
        EXPECT_EQ(m.lastDraw, c.r);
    }
}

TEST(UpperSurprise, FillWithPouchesCoversTheBoard)
{
    CMachine m;
    m.FillWithPouches();
    EXPECT_EQ(CountSymbol(m.upperBoard, Pouch), 9);
    EXPECT_EQ(CompleteLines(m.upperBoard).size(), 5u);
}

// The amounts are multiples of 4 from 4 to a top set by the bank and the factor; over many
// seeds every one of them turns up.
TEST(UpperSurprise, MultiplyAmountRanges)
{
    struct Case {
        int bankUnits;
        int factor;
        int top;
    };
    const Case cases[] = {
        {201, 1, 40}, {201, 2, 20}, {200, 1, 20}, {200, 2, 12}, {101, 1, 20}, {101, 2, 12},
        {100, 1, 12}, {100, 2, 8},  {61, 1, 12},  {61, 2, 8},   {60, 1, 8},   {60, 2, 4},
        {41, 1, 8},   {41, 2, 4},   {40, 1, 4},   {40, 2, 4},   {0, 1, 4},    {0, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bank units " + std::to_string(c.bankUnits) + " factor " + std::to_string(c.factor));
        std::set<int> seen;
        for (unsigned int seed = 1; seed <= 400; ++seed) {
            SeedRoll(seed);
            if (Roll(2) + 1 != c.factor) continue;
            SeedRoll(seed);
            CMachine m = MachineWithBank(c.bankUnits);
            m.PrepareMultiply();
            ASSERT_EQ(m.multiplyFactor, c.factor);
            for (int amount : m.multiplyAmounts) seen.insert(amount);
        }
        std::set<int> all;
        for (int amount = 4; amount <= c.top; amount += 4) all.insert(amount);
        EXPECT_EQ(seen, all);
    }
}

// The factor's Roll(2) comes first, then one draw per amount, left to right, over the
// range of that factor: 40 for factor 1, 20 for factor 2 with this bank.
TEST(UpperSurprise, MultiplyDrawsTheFactorThenEightAmounts)
{
    for (int factor = 1; factor <= 2; ++factor) {
        const unsigned int seed = SeedFor({{2, factor - 1}});
        ASSERT_NE(seed, 0u);
        SeedRoll(seed);
        CMachine m = MachineWithBank(201);
        m.PrepareMultiply();
        EXPECT_EQ(m.multiplyFactor, factor);
        SkipDraws(seed, {{2, factor - 1}});
        const int range = factor == 1 ? 40 : 20;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(m.multiplyAmounts[i], 4 * (Roll(range) / 4) + 4) << "amount " << i;
    }
}
