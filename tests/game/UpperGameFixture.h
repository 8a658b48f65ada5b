// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A machine, a recording presentation and the handler sequences over them, for the upper
// game's tests; and a search for a seed of Roll that leads a press to a wanted outcome, so
// that tests name the outcome they need rather than a magic number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/support/RecordingPresentation.h"

struct UpperWorld {
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 4;
    CKavrimGame game{machine, reelSpeed, presentation, presentation.Displays()};
};

class UpperGame : public ::testing::Test {
protected:
    UpperWorld world;
    RecordingPresentation& presentation = world.presentation;
    CMachine& machine = world.machine;
    CKavrimGame& game = world.game;
    CallLog& log = world.presentation.log;

    void SetUp() override { SeedRoll(1); }

    // The log's lines of one kind, e.g. "PlaySound" or "DrawPicture".
    std::vector<std::string> Calls(const std::string& prefix) const { return log.StartingWith(prefix); }
};

// The first seed from which `press` on a machine prepared by `setup` leaves a machine that
// `wanted` accepts. Searched on worlds that draw no frames, so it is quick; 0 when none of
// the seeds tried does (the test then fails on it).
template <class Setup, class Press, class Wanted>
unsigned FindSeed(Setup setup, Press press, Wanted wanted)
{
    for (unsigned seed = 1; seed <= 20000; ++seed) {
        UpperWorld trial;
        trial.presentation.animates = false;
        setup(trial.machine);
        SetRollState(seed);
        press(trial.game);
        if (wanted(trial.machine)) return seed;
    }
    ADD_FAILURE() << "no seed leads to the wanted outcome";
    return 0;
}

// "DrawPicture id x y", as the recording presentation writes it.
inline std::string Picture(int id, int x, int y)
{
    return "DrawPicture " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y);
}

// The upper screen written out, rather than computed as the drawing code does.
struct ScreenPoint {
    int x, y;
};
inline constexpr ScreenPoint cellAt[9] = {
    {225, 170}, {225, 110}, {225, 50},  // column 0: bottom, middle, top
    {315, 170}, {315, 110}, {315, 50},  // column 1
    {405, 170}, {405, 110}, {405, 50},  // column 2
};
inline constexpr int normalPicture[7] = {172, 174, 178, 175, 173, 176, 177};  // by upper symbol
inline constexpr int litPicture[7] = {187, 183, 181, 184, 182, 0, 186};       // 0: Luck, never lit
inline constexpr int lampX[5] = {10, 48, 86, 124, 162};

// The whole board as a redraw copies it: column by column, top to bottom.
inline std::vector<std::string> BoardPictures(const int* board)
{
    std::vector<std::string> lines;
    for (int column = 0; column < 3; ++column)
        for (int level = 2; level >= 0; --level) {
            const int cell = 3 * column + level;
            lines.push_back(Picture(normalPicture[board[cell]], cellAt[cell].x, cellAt[cell].y));
        }
    return lines;
}
