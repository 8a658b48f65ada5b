// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "machine/CMachine.h"
#include "machine/SymbolNames.h"

// Checks the state a machine is built with, the cut of an overlong message, and the two symbol
// name tables. The first two tests each build a machine of their own and the third only reads the
// tables, so no test depends on another having run.
TEST(CMachine, NewMachineHasItsStartValues)
{
    CMachine m;
    EXPECT_EQ(m.bankUnits, 0);
    EXPECT_EQ(m.multiplyAmount, 4);
    const int board[9] = {1, 2, 3, 4, 5, 0, 0, 2, 1};
    EXPECT_EQ(0, std::memcmp(m.upperBoard, board, sizeof board));
    EXPECT_EQ(m.reels[0][1], Plum);
    EXPECT_EQ(m.reels[1][1], Watermelon);
    EXPECT_EQ(m.reels[2][1], GreenBar);
    EXPECT_STREQ(m.message, "");
}

TEST(CMachine, MessageIsCutAt199Characters)
{
    CMachine m;
    // Filled with 399 characters and a terminator, about twice what the message keeps, so the cut
    // must happen inside SetMessage.
    char longText[400];
    std::memset(longText, 'x', sizeof longText - 1);
    longText[sizeof longText - 1] = '\0';
    m.SetMessage("%s", longText);
    EXPECT_EQ(std::strlen(m.message), 199u);
}

// A player who hears the pay line read out must be able to tell every symbol from the others.
TEST(Symbols, EverySymbolHasANameOfItsOwn)
{
    // The set drops duplicates, so the returned size equals count only when no two names are the
    // same.
    auto distinct = [](const char* const* names, int count) {
        std::set<std::string> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_GT(std::strlen(names[i]), 0u) << i;
            seen.insert(names[i]);
        }
        return static_cast<int>(seen.size());
    };
    EXPECT_EQ(distinct(baseSymbolNames, baseSymbolCount), baseSymbolCount);
    EXPECT_EQ(distinct(upperSymbolNames, upperSymbolCount), upperSymbolCount);
    EXPECT_STREQ(baseSymbolNames[Watermelon], "Sandía");
    EXPECT_STREQ(upperSymbolNames[Spot], "Cofre");
}
