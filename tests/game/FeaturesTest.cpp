// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tests/game/UpperGameFixture.h"

namespace {

// Plays the upper board's features: the hunt, lighting the line and the multiply, plus the hunt's
// way into the megapot. The tests put the machine straight into a feature's state instead of
// playing up to it, then call the tick methods or press the upper button, and compare both the
// machine's fields and the logged pictures, timers and sounds. A tick only changes what is on
// show, while a press settles the result: it stops the timer and either leaves a prize held in
// 4-euro steps or goes on with a timer started again.
constexpr int richBank = 2000;  // 400.00 euros

// A hunt board: no complete line, no Luck.
constexpr int huntBoard[9] = {GreenDollar, BlueDollar, RedDollar, Pouch, Tree, Spot, Tree, GreenDollar, Pouch};

// The argument order is fixed, so a format passed here must take two ints and then a double. Text
// beyond 199 characters would be cut.
std::string Format(const char* format, int a, int b, double c)
{
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

using Features = UpperGame;

TEST_F(Features, AHuntTickRedrawsTheBoardAndLightsTheCellItDraws)
{
    // Roll(9) = r lights column r / 3 at level 2 - r % 3.
    const int cellForDraw[9] = {2, 1, 0, 5, 4, 3, 8, 7, 6};
    std::copy(std::begin(huntBoard), std::end(huntBoard), machine.upperBoard);
    for (int r = 0; r < 9; ++r) {
        // Looks for a seed whose first Roll(9) gives r, so that each of the nine draws can be
        // forced in turn.
        unsigned seed = 1;
        while ((SeedRoll(seed), Roll(9)) != r) ++seed;
        // The search has already used up the draw it was looking for; seeding again lets the tick
        // make that same draw.
        SeedRoll(seed);
        log.Clear();
        game.HuntTick();
        std::vector<std::string> expected = BoardPictures(huntBoard);
        const int cell = cellForDraw[r];
        // The lit picture goes on top of the redrawn board, so it must come last. For r = 3 the
        // column is 1 and the level 2, which is cell 3 * 1 + 2 = 5, where the board holds Spot.
        expected.push_back(Picture(litPicture[huntBoard[cell]], cellAt[cell].x, cellAt[cell].y));
        EXPECT_EQ(log.lines, expected) << "draw " << r;
    }
}

TEST_F(Features, TheHuntPressLightsTheHiddenCellAndPaysItsSymbol)
{
    struct Case {
        int symbol;
        double prize;
    };
    const Case cases[] = {{GreenDollar, 20.0}, {BlueDollar, 80.0}, {RedDollar, 40.0}, {Pouch, 4.0}, {Tree, 4.0}};
    for (const Case& c : cases)
        for (int cell : {0, 5, 7}) {
            SCOPED_TRACE("symbol " + std::to_string(c.symbol) + " hidden in cell " + std::to_string(cell));
            UpperWorld w;
            int board[9];
            std::copy(std::begin(huntBoard), std::end(huntBoard), board);
            // Only the hidden cell changes. With cell 0 or 7 the board still has Spot in cell 5,
            // which must not affect the prize.
            board[cell] = c.symbol;
            std::copy(std::begin(board), std::end(board), w.machine.upperBoard);
            w.machine.upperState = UpperHunt;
            w.machine.timerMode = TimerHunt;
            // Cells are numbered down the columns, three to each: cell 7 is column 2, level 1.
            w.machine.targetColumn = cell / 3;
            w.machine.targetLevel = cell % 3;
            w.machine.bankUnits = richBank;
            w.machine.bonus = 0;  // a running feature needs no credit
            w.game.OnUpperButton();
            const CMachine& m = w.machine;

            EXPECT_EQ(m.upperState, UpperPrizeHeld);
            EXPECT_EQ(m.prize, c.prize);
            // A step is worth 4 euros, so the 80.0 of BlueDollar becomes 20 steps to collect.
            EXPECT_EQ(m.upperSteps, static_cast<int>(c.prize / 4));
            char premio[40];
            std::snprintf(premio, sizeof premio, "PREMIO %f", c.prize);
            EXPECT_STREQ(m.message, premio);

            // The hunt board stays on screen with the hidden cell lit; the winning board the
            // press composed waits for the next repaint.
            std::vector<std::string> expected = BoardPictures(board);
            expected.push_back(Picture(litPicture[c.symbol], cellAt[cell].x, cellAt[cell].y));
            EXPECT_EQ(w.presentation.log.StartingWith("DrawPicture"), expected);
            // The timer is stopped before anything is drawn and is not started again, since the
            // hunt is over once its cell is shown.
            EXPECT_EQ(w.presentation.log.lines.front(), "StopTimer");
            EXPECT_TRUE(w.presentation.log.StartingWith("StartTimer").empty());
            EXPECT_TRUE(w.presentation.log.StartingWith("PlaySound").empty());
            EXPECT_EQ(w.presentation.log.lines.back(), "SaveValues");
        }
}

TEST_F(Features, AHuntThatFindsSpotStartsTheMegapotWithoutASound)
{
    std::copy(std::begin(huntBoard), std::end(huntBoard), machine.upperBoard);
    machine.upperState = UpperHunt;
    machine.timerMode = TimerHunt;
    machine.targetColumn = 1;
    machine.targetLevel = 2;  // cell 5 holds Spot
    machine.bankUnits = richBank;
    game.OnUpperButton();

    EXPECT_EQ(machine.upperState, UpperMegapot);
    EXPECT_EQ(machine.timerMode, TimerMegapot);
    // Finding Spot pays nothing by itself; the press only moves the machine on to the megapot.
    EXPECT_EQ(machine.prize, 0.0);
    EXPECT_GT(machine.megapot, 0) << "an empty pot is always fed at the start";
    EXPECT_STREQ(machine.message, "MEGAPOT!!!       MEGAPOT!!!");
    // The hunt's timer is stopped once and a new one started at 100, so one timer is left running
    // for the megapot.
    EXPECT_EQ(Calls("StopTimer"), std::vector<std::string>{"StopTimer"});
    EXPECT_EQ(Calls("StartTimer"), std::vector<std::string>{"StartTimer 100"});
    EXPECT_TRUE(Calls("PlaySound").empty());
    EXPECT_TRUE(Calls("StopSound").empty());
    EXPECT_EQ(Calls("DrawPicture").back(), Picture(186, 315, 50)) << "the chest shown lit";
    EXPECT_EQ(log.lines.back(), "SaveValues");
}

TEST_F(Features, LightTheLineLightsItsLinesInOrderThenEnds)
{
    // Indexed by line number, 1 to 5. Row 0 is empty because flashLine 0 means that no line is
    // flashing.
    const int lineCells[6][3] = {{}, {2, 5, 8}, {1, 4, 7}, {0, 3, 6}, {2, 4, 6}, {8, 4, 0}};
    struct Case {
        int linesToLight;
        int endState;
        int lastLine;  // the line of the last press
    };
    const Case cases[] = {{0, UpperIdle, 1}, {2, UpperPrizeHeld, 3}, {5, UpperPrizeHeld, 5}};
    for (const Case& c : cases)
        for (unsigned seed : {1u, 7u, 31u, 12345u}) {
            SCOPED_TRACE("lines " + std::to_string(c.linesToLight) + ", seed " + std::to_string(seed));
            UpperWorld w;
            CMachine& m = w.machine;
            m.FillWithPouches();
            m.upperState = UpperLightLine;
            m.timerMode = TimerLightLine;
            m.linesToLight = c.linesToLight;
            m.flashLine = 1;
            m.flashLit = 1;
            m.linesLit = 0;
            m.triesLeft = 3;
            m.SetMessage("ENCIENDE LA LINEA      ENCIENDE LA LINEA");
            SeedRoll(seed);

            std::vector<int> litLines;
            int presses = 0, lastLine = 0;
            // The cap keeps a feature that never ends from hanging the run. The longest valid game
            // takes 15 presses, three for each of five lines.
            while (m.upperState == UpperLightLine && presses < 40) {
                // Read before the press, which may move flashLine to the next line or set it to 0.
                const int line = m.flashLine;
                w.presentation.log.Clear();
                w.game.OnUpperButton();
                ++presses;
                lastLine = line;
                const auto pictures = w.presentation.log.StartingWith("DrawPicture");
                ASSERT_EQ(pictures.size(), 3u);
                // The first picture tells a hit, 184, from a miss, 175; the loop below then
                // requires the same picture in all three cells of the line.
                const bool lit = pictures[0].rfind("DrawPicture 184 ", 0) == 0;
                for (int i = 0; i < 3; ++i) {
                    const int cell = lineCells[line][i];
                    EXPECT_EQ(pictures[i], Picture(lit ? 184 : 175, cellAt[cell].x, cellAt[cell].y));
                }
                if (lit) litLines.push_back(line);
                EXPECT_EQ(w.presentation.log.lines.front(), "StopTimer");
                // Every press stops the timer, but only one that leaves the feature running starts
                // it again.
                const bool goesOn = m.upperState == UpperLightLine;
                EXPECT_EQ(w.presentation.log.Count("StartTimer 200"), goesOn ? 1 : 0);
            }

            std::vector<int> expectedLines;
            for (int line = 1; line <= c.linesToLight; ++line) expectedLines.push_back(line);
            EXPECT_EQ(litLines, expectedLines);
            EXPECT_EQ(lastLine, c.lastLine);
            EXPECT_EQ(m.upperState, c.endState);
            EXPECT_EQ(m.flashLine, 0);
            EXPECT_EQ(m.prize, 4.0 * c.linesToLight);
            EXPECT_EQ(m.upperSteps, c.linesToLight);
            // Each line is lit within three presses; after the last owed line, three misses.
            const int missesAfter = c.linesToLight == 5 ? 0 : 3;
            // With 2 lines owed, this allows 5 to 9 presses: one to three for each line, then the
            // three misses. With none owed it must be exactly 3.
            EXPECT_LE(presses, 3 * c.linesToLight + missesAfter);
            EXPECT_GE(presses, c.linesToLight + missesAfter);
            if (c.linesToLight == 0) {
                EXPECT_STREQ(m.message, "ENCIENDE LA LINEA      ENCIENDE LA LINEA") << "the message is left as it was";
            } else {
                char text[64];
                // Two lines give "4.0x2-^89;8.000000". Unlike the multiply's message, there is no
                // space after the semicolon.
                std::snprintf(text, sizeof text, "4.0x%d-^89;%f", c.linesToLight, 4.0 * c.linesToLight);
                EXPECT_STREQ(m.message, text);
            }
        }
}

TEST_F(Features, TheLineTickFlashesTheCurrentLine)
{
    machine.flashLine = 3;
    // A tick draws the line as flashLit says and then flips it, so 1 draws the lit picture now and
    // the unlit one on the next tick.
    machine.flashLit = 1;
    game.LineTick();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{Picture(184, 225, 170), Picture(184, 315, 170), Picture(184, 405, 170)}));
    EXPECT_EQ(machine.flashLit, 0);

    log.Clear();
    game.LineTick();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{Picture(175, 225, 170), Picture(175, 315, 170), Picture(175, 405, 170)}));
    EXPECT_EQ(machine.flashLit, 1);

    // Between the end of the feature and the timer's stop, a tick draws nothing.
    for (int line : {0, 6}) {
        machine.flashLine = line;
        log.Clear();
        game.LineTick();
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(machine.flashLit, 1);
    }
}

TEST_F(Features, MultiplyPressedBeforeItsFirstTickPaysTheAmountOnShow)
{
    // A new machine shows 4; a later multiply shows what the last one stopped on.
    struct Case {
        int factor;
        int amountOnShow;
        const char* message;
    };
    const Case cases[] = {
        {1, 4, "1x4-^89; 4.000000"},
        {2, 4, "2x4-^89; 8.000000"},
        {2, 20, "2x20-^89; 40.000000"},
    };
    for (const Case& c : cases) {
        UpperWorld w;
        w.machine.upperState = UpperMultiply;
        w.machine.timerMode = TimerMultiply;
        w.machine.multiplyFactor = c.factor;
        w.machine.multiplyAmount = c.amountOnShow;
        w.game.OnUpperButton();
        EXPECT_EQ(w.machine.upperState, UpperPrizeHeld);
        EXPECT_EQ(w.machine.prize, c.factor * c.amountOnShow);
        // For factor 2 and amount 20, the prize is 40 and the steps 40 / 4 = 10.
        EXPECT_EQ(w.machine.upperSteps, c.factor * c.amountOnShow / 4);
        EXPECT_STREQ(w.machine.message, c.message);
        EXPECT_EQ(w.presentation.log.lines.front(), "StopTimer");
        EXPECT_TRUE(w.presentation.log.StartingWith("StartTimer").empty());
    }
}

TEST_F(Features, MultiplyTicksShowAmountsAndThePressPaysTheLastShown)
{
    const int amounts[8] = {4, 8, 12, 16, 20, 24, 28, 32};
    std::copy(std::begin(amounts), std::end(amounts), machine.multiplyAmounts);
    machine.multiplyFactor = 2;
    machine.upperState = UpperMultiply;
    std::set<int> shown;
    for (int tick = 0; tick < 60; ++tick) {
        // Cleared on each pass, so the text looked for below must come from this tick and not from
        // an earlier one that showed the same amount.
        log.Clear();
        game.MultiplyTick();
        shown.insert(machine.multiplyAmount);
        const std::string text = "2 x " + std::to_string(machine.multiplyAmount);
        EXPECT_STREQ(machine.message, text.c_str());
        EXPECT_TRUE(log.Has("message.text \"" + text + "\"")) << "every tick refreshes the displays";
    }
    // Equality of the sets asks for two things: sixty ticks bring up all eight amounts, and
    // nothing outside the list is ever shown.
    EXPECT_EQ(shown, std::set<int>(std::begin(amounts), std::end(amounts)));

    // The press must pay this amount without drawing another: if the last tick showed 20, the
    // prize is 40 and the message "2x20-^89; 40.000000".
    const int last = machine.multiplyAmount;
    game.OnUpperButton();
    EXPECT_EQ(machine.prize, 2.0 * last);
    EXPECT_EQ(machine.message, Format("%dx%d-^89; %f", 2, last, 2.0 * last));
}
