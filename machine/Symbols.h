// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The symbols of both games, as the reels, the board and the values file number them.

// Base reels: ids 0 to 8.
enum BaseSymbol : int {
    Bell = 0,        // no prize; each one on the pay line is a bonus credit
    Orange = 1,      // 0.80
    Plum = 2,        // 1.60
    Grapes = 3,      // 2.40
    Cherries = 4,    // 4.00
    Watermelon = 5,  // 8.00
    GreenBar = 6,    // 20.00
    RedBar = 7,      // 40.00
    BlueBar = 8,     // 80.00
};
inline constexpr int baseSymbolCount = 9;

// Upper board: ids 0 to 6.
enum UpperSymbol : int {
    GreenDollar = 0,  // 20.00
    BlueDollar = 1,   // 80.00
    RedDollar = 2,    // 40.00
    Pouch = 3,        // 4.00
    Tree = 4,         // 4.00
    Luck = 5,         // starts a surprise feature
    Spot = 6,         // starts the megapot
};
inline constexpr int upperSymbolCount = 7;

// Board cell = 3 x column + level (level 0 bottom, 2 top). The five lines, numbered 1 to 5
// as the light-the-line feature takes them: top, middle and bottom row, then both diagonals.
inline constexpr int upperLineCount = 5;
inline constexpr int upperLines[upperLineCount][3] = {
    {2, 5, 8}, {1, 4, 7}, {0, 3, 6}, {2, 4, 6}, {8, 4, 0},
};
