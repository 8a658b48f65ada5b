// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/UpperGameFixture.h"

namespace {

// Checks what the upper screen draws, call by call: columns, lit cells, lines, lamps and the
// rolling strips. Most tests set cells of the machine's board, call one drawing method and compare
// the whole log with a list built from the fixture's written-out positions and picture numbers, so
// order and extra calls count too. This helper gives the five unlit lamps that come before a lit
// one. The roll is measured by a recorder that notes how far the strips had moved when each
// picture was drawn.
std::vector<std::string> LampsOff()
{
    std::vector<std::string> lines;
    for (int x : lampX) lines.push_back(Picture(204, x, 150));
    return lines;
}

}  // namespace

using UpperBoard = UpperGame;

TEST_F(UpperBoard, ColumnsDrawTopMiddleBottomWithTheSymbolsTheyHold)
{
    // The start board: cells 0..8 hold 1, 2, 3, 4, 5, 0, 0, 2, 1.
    const std::vector<std::string> expected[3] = {
        {Picture(175, 225, 50), Picture(178, 225, 110), Picture(174, 225, 170)},
        {Picture(172, 315, 50), Picture(176, 315, 110), Picture(173, 315, 170)},
        {Picture(174, 405, 50), Picture(178, 405, 110), Picture(172, 405, 170)},
    };
    // Cells are numbered from the bottom of a column up, while drawing goes from the top down:
    // column 0 holds 1, 2, 3, so its first picture is cell 2, symbol 3, picture 175.
    for (int column = 0; column < 3; ++column) {
        log.Clear();
        game.DrawUpperColumn(column);
        EXPECT_EQ(log.lines, expected[column]) << "column " << column;
    }
}

TEST_F(UpperBoard, ACellHoldingNoSymbolIsLeftUndrawn)
{
    // What a hand-edited values file could leave behind.
    machine.upperBoard[3] = -1;
    // The upper symbols run from 0 to 6, so -1 and 7 lie just outside at either end, while Spot in
    // cell 5 is the last valid one and is still drawn, at the top of the column.
    machine.upperBoard[4] = 7;
    machine.upperBoard[5] = Spot;
    game.DrawUpperColumn(1);
    EXPECT_EQ(log.lines, std::vector<std::string>{Picture(177, 315, 50)});

    log.Clear();
    // Cell 4 still holds 7, so it gets neither its normal picture nor a lit one, and cell 3 is
    // skipped as well: 9 - 2 = 7.
    game.DrawLitCell(4);
    EXPECT_EQ(log.lines.size(), 7u) << "seven drawable cells, nothing lit";
}

TEST_F(UpperBoard, ALitCellRedrawsTheBoardThenLightsItsSymbolExceptLuck)
{
    struct Case {
        int symbol;
        int litPicture;  // 0: nothing lit
    };
    const Case cases[] = {
        {GreenDollar, 187}, {BlueDollar, 183}, {RedDollar, 181}, {Pouch, 184}, {Tree, 182}, {Luck, 0}, {Spot, 186},
    };
    for (const Case& c : cases) {
        for (int cell : {0, 4, 8}) {
            // Cells set earlier keep their symbols, so the expected board is rebuilt from the
            // machine on each turn.
            machine.upperBoard[cell] = c.symbol;
            log.Clear();
            game.DrawLitCell(cell);
            std::vector<std::string> expected = BoardPictures(machine.upperBoard);
            // The lit picture must come last, as it covers the normal one just drawn in the same
            // place.
            if (c.litPicture != 0) expected.push_back(Picture(c.litPicture, cellAt[cell].x, cellAt[cell].y));
            EXPECT_EQ(log.lines, expected) << "symbol " << c.symbol << " in cell " << cell;
        }
    }
}

TEST_F(UpperBoard, ALineIsDrawnAsPouchesInItsOwnCellOrder)
{
    const int lineCells[6][3] = {{}, {2, 5, 8}, {1, 4, 7}, {0, 3, 6}, {2, 4, 6}, {8, 4, 0}};
    machine.upperBoard[4] = Spot;  // the cells' own symbols do not matter
    for (int line = 1; line <= 5; ++line)
        for (bool lit : {true, false}) {
            log.Clear();
            game.DrawLine(line, lit);
            std::vector<std::string> expected;
            for (int cell : lineCells[line])
                expected.push_back(Picture(lit ? 184 : 175, cellAt[cell].x, cellAt[cell].y));
            EXPECT_EQ(log.lines, expected) << "line " << line << (lit ? " lit" : " unlit");
        }
}

TEST_F(UpperBoard, LampsAreDrawnOffThenOneOn)
{
    game.DrawLampsOff();
    EXPECT_EQ(log.lines, LampsOff());

    // The previous lamp is not tracked: each call redraws all five as off and then the one that is
    // on, six pictures in all.
    for (int lamp = 0; lamp < 5; ++lamp) {
        log.Clear();
        game.DrawLampOn(lamp);
        std::vector<std::string> expected = LampsOff();
        expected.push_back(Picture(205, lampX[lamp], 150));
        EXPECT_EQ(log.lines, expected) << "lamp " << lamp;
    }
}

TEST_F(UpperBoard, LampFiveLightsTheLampRollDraws)
{
    for (unsigned seed : {1u, 2u, 3u, 99u, 4242u}) {
        SeedRoll(seed);
        // Draws the lamp in advance, then the source is seeded again so that the game meets the
        // same draw. Equal states afterwards show that the game drew exactly once, which keeps
        // later draws in step.
        const int drawn = Roll(5);
        const unsigned afterOneDraw = RollState();
        SeedRoll(seed);
        log.Clear();
        game.DrawLampOn(5);
        std::vector<std::string> expected = LampsOff();
        expected.push_back(Picture(205, lampX[drawn], 150));
        EXPECT_EQ(log.lines, expected) << "seed " << seed;
        EXPECT_EQ(RollState(), afterOneDraw) << "one draw only";
    }
}

// Notes how many strip windows each column had rolled when a board picture was drawn.
class PhaseRecorder : public RecordingPresentation {
public:
    std::map<int, int> stripsAtX;  // strip windows drawn per column x
    std::vector<int> stripsBeforePicture;
    std::vector<int> firstOffsets;  // the offset of each pass's first frame, column 2

    void DrawStripWindow(int resource, int offset, int x, int y) override
    {
        // The base class records the call first, so its counters are up to date when the checks
        // and later pictures read them.
        RecordingPresentation::DrawStripWindow(resource, offset, x, y);
        ++stripsAtX[x];
        // Column 2 rolls in every pass, so counting its frames at offset 540 counts the passes.
        // Every value stored is 540; the test uses only how many there are.
        if (x == 405 && offset == 540) firstOffsets.push_back(offset);
        EXPECT_EQ(resource, x == 315 ? 217 : 215) << "strip at x " << x;
        EXPECT_EQ(y, 50);
    }
    void DrawPicture(int resource, int x, int y) override
    {
        RecordingPresentation::DrawPicture(resource, x, y);
        // Stores the running total over all columns, one entry per picture, so the nine entries
        // tell when each cell was drawn.
        stripsBeforePicture.push_back(stripWindows);
    }
};

TEST(UpperBoardRoll, SixPassesPerSpeedStoppingColumnsLeftToRightOnTheModel)
{
    struct Case {
        int speed;
        int framesPerPass;
        int lastOffset;
        int firstPhaseMicroseconds, laterPhaseMicroseconds;
    };
    // The offset falls from 540 by 1, 1, 1, 2 or 3 a frame, and the last offset equals that step.
    // At speed 4 this gives 540 / 3 = 180 frames, ending at 540 - 179 * 3 = 3.
    const Case cases[] = {
        {0, 540, 1, 1415, 772}, {1, 540, 1, 617, 617}, {2, 540, 1, 463, 463},
        {3, 270, 2, 556, 556},  {4, 180, 3, 370, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        PhaseRecorder presentation;
        CMachine machine;
        const int board[9] = {Spot, Tree, Luck, Pouch, GreenDollar, RedDollar, BlueDollar, Spot, Tree};
        std::copy(std::begin(board), std::end(board), machine.upperBoard);
        int reelSpeed = c.speed;
        CKavrimGame game(machine, reelSpeed, presentation, presentation.Displays());

        game.RollUpperBoard();

        const int f = c.framesPerPass;
        EXPECT_EQ(presentation.frames, 6 * f);
        // The first two passes move three columns and have their own frame time; the four later
        // ones share another. At speed 0 that is 2 * 540 * 1415 + 4 * 540 * 772 = 3195720
        // microseconds.
        EXPECT_EQ(presentation.frameMicroseconds,
                  2LL * f * c.firstPhaseMicroseconds + 4LL * f * c.laterPhaseMicroseconds);
        // Column 0 rolls in phase 1 only, column 1 in phases 1 and 2, column 2 in all three.
        EXPECT_EQ(presentation.stripsAtX[225], 2 * f);
        EXPECT_EQ(presentation.stripsAtX[315], 4 * f);
        EXPECT_EQ(presentation.stripsAtX[405], 6 * f);
        EXPECT_EQ(presentation.firstOffsets.size(), 6u) << "every pass starts at 540";
        EXPECT_EQ(presentation.lastStrip, "DrawStripWindow 215 " + std::to_string(c.lastOffset) + " 405 50");

        // Each column stops on the model as its phase ends, and the board is all that is drawn.
        EXPECT_EQ(presentation.log.lines, BoardPictures(machine.upperBoard));
        // Two passes of three columns give 6f strips, two more of two columns bring 10f, and the
        // last two of one column 12f. With f = 180 the columns stop after 1080, 1800 and 2160
        // strips, each value repeated for the column's three pictures.
        const std::vector<int> stops = {6 * f, 6 * f, 6 * f, 10 * f, 10 * f, 10 * f, 12 * f, 12 * f, 12 * f};
        EXPECT_EQ(presentation.stripsBeforePicture, stops);
    }
}

TEST_F(UpperBoard, WithoutAnimationTheRollOnlyDrawsTheBoard)
{
    // FindSeed depends on this shortcut: it tries many presses with the animation off, and each
    // must still end on a drawn board without rolling a frame.
    presentation.animates = false;
    game.RollUpperBoard();
    EXPECT_EQ(presentation.frames, 0);
    EXPECT_EQ(presentation.stripWindows, 0);
    EXPECT_EQ(log.lines, BoardPictures(machine.upperBoard));
}
