// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "tests/support/RecordingPresentation.h"

TEST(CKavrimGame, IsConstructedOverAMachine)
{
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 0;
    CKavrimGame game(machine, reelSpeed, presentation, presentation.Displays());
    EXPECT_TRUE(presentation.log.lines.empty());
}
