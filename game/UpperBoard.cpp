// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "game/Pacing.h"
#include "game/ScreenPlaces.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "resources/PictureIds.h"

namespace {

// Where things stand on the upper screen, in client pixels.
constexpr int boardBottom = boardTop + 2 * symbolHeight;  // top edge of the bottom row
constexpr int lampLeft = 10;
constexpr int lampTop = 150;
constexpr int lampWidth = 38;
constexpr int lampCount = 5;

int CellX(int cell)
{
    return boardLeft + symbolWidth * (cell / 3);
}

int CellY(int cell)
{
    return boardBottom - symbolHeight * (cell % 3);
}

bool IsUpperSymbol(int symbol)
{
    return symbol >= 0 && symbol < upperSymbolCount;
}

}  // namespace

void CKavrimGame::DrawUpperColumn(int column)
{
    if (!shows || column < 0 || column > 2) return;
    for (int level = 2; level >= 0; --level) {
        const int cell = 3 * column + level;
        const int symbol = machine.upperBoard[cell];
        // A cell the values file filled with nonsense keeps whatever the screen showed.
        if (IsUpperSymbol(symbol)) presentation.DrawPicture(upperSymbolPicture[symbol], CellX(cell), CellY(cell));
    }
}

void CKavrimGame::DrawLitCell(int cell)
{
    DrawUpperColumn(0);
    DrawUpperColumn(1);
    DrawUpperColumn(2);
    if (!shows || cell < 0 || cell > 8) return;
    const int symbol = machine.upperBoard[cell];
    // Luck has no lit drawing: its cell stays as the board drew it.
    if (IsUpperSymbol(symbol) && symbol != Luck)
        presentation.DrawPicture(litUpperSymbolPicture[symbol], CellX(cell), CellY(cell));
}

void CKavrimGame::DrawLine(int line, bool lit)
{
    if (!shows || line < 1 || line > upperLineCount) return;
    // Light the line plays on a board of pouches, so a line is drawn as pouches whatever
    // the cells hold.
    const int picture = lit ? litUpperSymbolPicture[Pouch] : upperSymbolPicture[Pouch];
    for (int cell : upperLines[line - 1]) presentation.DrawPicture(picture, CellX(cell), CellY(cell));
}

void CKavrimGame::DrawLampsOff()
{
    if (!shows) return;
    for (int lamp = 0; lamp < lampCount; ++lamp)
        presentation.DrawPicture(lampOffPicture, lampLeft + lampWidth * lamp, lampTop);
}

void CKavrimGame::DrawLampOn(int lamp)
{
    if (lamp == lampCount) lamp = Roll(lampCount);
    DrawLampsOff();
    if (!shows || lamp < 0 || lamp >= lampCount) return;
    presentation.DrawPicture(lampOnPicture, lampLeft + lampWidth * lamp, lampTop);
}

void CKavrimGame::RollUpperBoard()
{
    if (!shows) return;
    // The speed only ever holds 0..4; anything else rolls as the nearest of them.
    const int speed = reelSpeed < 0 ? 0 : (reelSpeed > 4 ? 4 : reelSpeed);
    const int step = frameStep[speed];

    // Columns firstColumn..2 roll two passes of their strips, then firstColumn stops on
    // the model's cells.
    auto phase = [&](int firstColumn, int frameMicroseconds) {
        if (presentation.Animates()) {
            for (int pass = 0; pass < 2; ++pass) {
                for (int offset = passStartOffset; offset > 0; offset -= step) {
                    for (int column = firstColumn; column < 3; ++column)
                        presentation.DrawStripWindow(upperStripPicture[column], offset,
                                                     boardLeft + symbolWidth * column, boardTop);
                    presentation.FrameDone(frameMicroseconds);
                }
            }
        }
        DrawUpperColumn(firstColumn);
    };
    phase(0, rollFirstPhaseFrameMicroseconds[speed]);
    phase(1, rollLaterPhaseFrameMicroseconds[speed]);
    phase(2, rollLaterPhaseFrameMicroseconds[speed]);
}
