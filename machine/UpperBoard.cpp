// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/Roll.h"

namespace {

// The lines written by ComposeWinningBoard, by line count and draw. Each choice completes
// only its own lines once the background holds no cell of the symbol.
constexpr int twoLines[5][2] = {{1, 2}, {2, 3}, {4, 5}, {1, 4}, {3, 5}};
constexpr int threeLines[3][3] = {{1, 2, 4}, {1, 2, 5}, {4, 5, 2}};
constexpr int fourLines[2][4] = {{1, 2, 4, 5}, {1, 3, 4, 5}};

}  // namespace

void CMachine::ComposeLosingBoard(int excluded)
{
    int* const b = upperBoard;
    int* const flagged = excludedSymbols;
    for (int s = 0; s < upperSymbolCount; ++s) flagged[s] = 0;
    if (excluded >= 0 && excluded < upperSymbolCount) flagged[excluded] = 1;  // 7: none

    // Column 0, then column 2, then the centre column, each from the top down.
    constexpr int fillOrder[9] = {2, 1, 0, 8, 7, 6, 5, 4, 3};
    for (int cell : fillOrder) {
        do b[cell] = Roll(upperSymbolCount);
        while (flagged[b[cell]]);
    }

    // Top row.
    while (b[5] == b[2] || flagged[b[5]]) b[5] = Roll(upperSymbolCount);

    // A symbol shared by both ends of a line through the centre may not go in the centre,
    // so whatever cell 4 becomes below cannot complete another of those lines.
    if (b[2] == b[6]) flagged[b[2]] = 1;
    if (b[1] == b[7]) flagged[b[1]] = 1;
    if (b[0] == b[8]) flagged[b[0]] = 1;

    // The two diagonals, then the middle row, each broken at the centre. A candidate equal
    // to the line's symbol is flagged and costs a draw of its own.
    constexpr int throughCentre[3][2] = {{2, 6}, {0, 8}, {1, 7}};
    for (const auto& ends : throughCentre) {
        const int first = ends[0];
        while (b[first] == b[4] && b[4] == b[ends[1]]) {
            const int c = Roll(upperSymbolCount);
            if (c == b[first]) {
                flagged[c] = 1;
                continue;
            }
            if (flagged[c]) continue;
            b[4] = c;
        }
    }

    // Bottom row, redrawn also while cell 3 holds any symbol flagged so far.
    while (b[3] == b[6] || flagged[b[3]]) b[3] = Roll(upperSymbolCount);
}

void CMachine::ComposeWinningBoard(int symbol, int lineCount)
{
    ComposeLosingBoard(symbol);

    auto writeLine = [this, symbol](int line) {
        for (int cell : upperLines[line - 1]) upperBoard[cell] = symbol;
    };
    switch (lineCount) {
    case 1: writeLine(Roll(5) + 1); break;
    case 2:
        for (int line : twoLines[Roll(5)]) writeLine(line);
        break;
    case 3:
        for (int line : threeLines[Roll(3)]) writeLine(line);
        break;
    case 4:
        for (int line : fourLines[Roll(2)]) writeLine(line);
        break;
    case 5:  // every line, so every cell, without a draw
        for (int line = 1; line <= upperLineCount; ++line) writeLine(line);
        break;
    default:  // no other count is asked for; the board stays a losing one
        break;
    }
}
