// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QWidget>

#include "app/CloseFade.h"

TEST(CloseFade, RunsFromOpaqueToInvisibleInIntegerSteps)
{
    const auto alphas = FadeAlphas();
    ASSERT_EQ(alphas.size(), 101u);
    const int first[] = {255, 252, 249, 247, 244};
    const int last[] = {7, 5, 2, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(alphas[i], first[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(alphas[97 + i], last[i]);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
}

TEST(CloseFade, LeavesTheWindowTransparent)
{
    QWidget window;
    window.show();
    FadeOut(window, 0);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 0.0);
}
