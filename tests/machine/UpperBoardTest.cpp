// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "tests/machine/UpperTestSupport.h"

namespace {

constexpr int seedsPerCase = 3000;
constexpr int fillOrder[9] = {2, 1, 0, 8, 7, 6, 5, 4, 3};

}  // namespace

TEST(UpperBoard, LosingBoardNeverCompletesALineNorPlacesTheExcludedSymbol)
{
    for (int excluded = 0; excluded <= upperSymbolCount; ++excluded) {
        for (unsigned int seed = 1; seed <= seedsPerCase; ++seed) {
            SeedRoll(seed);
            CMachine m;
            m.ComposeLosingBoard(excluded);
            ASSERT_TRUE(CompleteLines(m.upperBoard).empty()) << "excluded " << excluded << " seed " << seed;
            for (int cell : m.upperBoard) ASSERT_TRUE(cell >= 0 && cell < upperSymbolCount);
            if (excluded < upperSymbolCount) {
                ASSERT_EQ(CountSymbol(m.upperBoard, excluded), 0) << "excluded " << excluded << " seed " << seed;
            }
        }
    }
}

TEST(UpperBoard, LosingBoardUsesEverySymbolOverManySeedsWhenNothingIsExcluded)
{
    int seen[upperSymbolCount] = {};
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        SeedRoll(seed);
        CMachine m;
        m.ComposeLosingBoard(7);
        for (int cell : m.upperBoard) ++seen[cell];
    }
    for (int s = 0; s < upperSymbolCount; ++s) EXPECT_GT(seen[s], 0) << "symbol " << s;
}

// Nine draws that already make a losing board, with no pair across the centre and nothing
// to repair, land in the cells in the machine's fill order and nothing more is drawn.
TEST(UpperBoard, ABoardThatNeedsNoRepairIsTheNineDrawsInFillOrder)
{
    int draws[9] = {};
    auto cleanBoard = [&draws] {
        int b[9];
        for (int i = 0; i < 9; ++i) b[fillOrder[i]] = draws[i] = Roll(7);
        return b[5] != b[2] && b[2] != b[6] && b[1] != b[7] && b[0] != b[8] && b[3] != b[6];
    };
    const unsigned int seed = SeedWhere(cleanBoard);
    ASSERT_NE(seed, 0u);
    SeedRoll(seed);
    for (int i = 0; i < 9; ++i) Roll(7);
    const unsigned int stateAfterNine = RollState();

    SeedRoll(seed);
    CMachine m;
    m.ComposeLosingBoard(7);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.upperBoard[fillOrder[i]], draws[i]) << "draw " << i;
    EXPECT_EQ(RollState(), stateAfterNine);
}

// A first diagonal complete from the raw draws is broken at the centre by the first later
// draw that differs from it; its symbol, shared by both ends, stays flagged and keeps the
// bottom row's repair off it.
TEST(UpperBoard, ACompleteDiagonalIsBrokenAtTheCentreByTheNextOtherSymbol)
{
    int draws[9] = {};
    auto diagonalOnly = [&draws] {
        int b[9];
        for (int i = 0; i < 9; ++i) b[fillOrder[i]] = draws[i] = Roll(7);
        return b[2] == b[4] && b[4] == b[6] && b[5] != b[2] && b[1] != b[7] && b[0] != b[8] && b[3] != b[6] &&
               Roll(7) == b[2];  // the first candidate is the line's own symbol: redrawn
    };
    const unsigned int seed = SeedWhere(diagonalOnly);
    ASSERT_NE(seed, 0u);
    SeedRoll(seed);
    for (int i = 0; i < 10; ++i) Roll(7);
    int centre = Roll(7);
    while (centre == draws[5]) centre = Roll(7);  // draws[5] is cell 6, the line's symbol
    const unsigned int stateAfter = RollState();

    SeedRoll(seed);
    CMachine m;
    m.ComposeLosingBoard(7);
    for (int i = 0; i < 9; ++i) {
        if (fillOrder[i] == 4) continue;
        EXPECT_EQ(m.upperBoard[fillOrder[i]], draws[i]) << "cell " << fillOrder[i];
    }
    EXPECT_EQ(m.upperBoard[4], centre);
    EXPECT_EQ(m.excludedSymbols[draws[0]], 1);
    EXPECT_EQ(RollState(), stateAfter);
}

TEST(UpperBoard, WinningBoardCompletesExactlyTheAskedLinesOfItsSymbol)
{
    for (int symbol = 0; symbol < upperSymbolCount; ++symbol) {
        for (int lineCount = 1; lineCount <= upperLineCount; ++lineCount) {
            for (unsigned int seed = 1; seed <= 300; ++seed) {
                SeedRoll(seed);
                CMachine m;
                m.ComposeWinningBoard(symbol, lineCount);
                const std::vector<int> lines = CompleteLines(m.upperBoard);
                ASSERT_EQ(static_cast<int>(lines.size()), lineCount) << symbol << "/" << lineCount << " seed " << seed;
                bool onALine[9] = {};
                for (int line : lines)
                    for (int cell : upperLines[line - 1]) {
                        ASSERT_EQ(m.upperBoard[cell], symbol);
                        onALine[cell] = true;
                    }
                for (int cell = 0; cell < 9; ++cell)
                    if (!onALine[cell]) {
                        ASSERT_NE(m.upperBoard[cell], symbol) << "cell " << cell << " seed " << seed;
                    }
            }
        }
    }
}

// Which lines a winning board lights, by line count and the draw after the background.
TEST(UpperBoard, WinningLinesFollowTheirDraw)
{
    struct Case {
        int lineCount;
        int range;  // 0: no draw
        int value;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {1, 5, 0, {1}},          {1, 5, 2, {3}},
        {1, 5, 4, {5}},          {2, 5, 0, {1, 2}},
        {2, 5, 1, {2, 3}},       {2, 5, 2, {4, 5}},
        {2, 5, 3, {1, 4}},       {2, 5, 4, {3, 5}},
        {3, 3, 0, {1, 2, 4}},    {3, 3, 1, {1, 2, 5}},
        {3, 3, 2, {2, 4, 5}},    {4, 2, 0, {1, 2, 4, 5}},
        {4, 2, 1, {1, 3, 4, 5}}, {5, 0, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        const unsigned int seed = SeedWhere([&c] {
            CMachine scratch;
            scratch.ComposeLosingBoard(Tree);
            return c.range == 0 || Roll(c.range) == c.value;
        });
        ASSERT_NE(seed, 0u);
        SeedRoll(seed);
        CMachine m;
        m.ComposeWinningBoard(Tree, c.lineCount);
        EXPECT_EQ(CompleteLines(m.upperBoard), c.lines) << c.lineCount << " lines, draw " << c.value;
        if (c.lineCount == 5) {
            EXPECT_EQ(CountSymbol(m.upperBoard, Tree), 9);
        }
    }
}
