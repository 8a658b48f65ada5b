// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/Symbols.h"

// The art source drawn for each symbol, indexed by BaseSymbol and by UpperSymbol.
inline constexpr const char* baseDrawing[baseSymbolCount] = {
    "bell", "orange", "plum", "grapes", "cherries", "watermelon", "bar-green", "bar-red", "bar-blue",
};
inline constexpr const char* upperDrawing[upperSymbolCount] = {
    "dollar-green", "dollar-blue", "dollar-red", "pouch", "tree", "luck", "spot",
};

// Every symbol is drawn in a 90 x 60 cell; strips stack cells at this pitch.
inline constexpr int symbolWidth = 90;
inline constexpr int symbolHeight = 60;
