// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>

#include "machine/CMachine.h"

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
    char longText[400];
    std::memset(longText, 'x', sizeof longText - 1);
    longText[sizeof longText - 1] = '\0';
    m.SetMessage("%s", longText);
    EXPECT_EQ(std::strlen(m.message), 199u);
}
