// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The identities of the machine's pictures: the resource numbers its art has always had.
// Plain constants, shared by the drawing sequences (no Qt) and the picture table (Qt).

#include "machine/Symbols.h"

// Base symbols, 90 x 60, indexed by BaseSymbol.
inline constexpr int baseSymbolPicture[baseSymbolCount] = {140, 130, 131, 132, 134, 136, 137, 143, 139};
// The same drawings lit (on white), indexed by BaseSymbol. Loaded, never drawn.
inline constexpr int litBaseSymbolPicture[baseSymbolCount] = {192, 188, 194, 195, 193, 196, 190, 191, 189};
// Base reel strips, 90 x 714, reel 1 to 3.
inline constexpr int baseStripPicture[3] = {167, 211, 210};

// Upper symbols, 90 x 60, indexed by UpperSymbol.
inline constexpr int upperSymbolPicture[upperSymbolCount] = {172, 174, 178, 175, 173, 176, 177};
// Lit upper symbols, indexed by UpperSymbol. Luck (185) is never drawn lit.
inline constexpr int litUpperSymbolPicture[upperSymbolCount] = {187, 183, 181, 184, 182, 185, 186};
// Upper strips, 90 x 714: 215 rolls in columns 0 and 2, 217 in column 1; 216 is loaded only.
inline constexpr int upperStripPicture[3] = {215, 217, 215};
inline constexpr int spareUpperStripPicture = 216;

// Megapot lamps, 38 x 38.
inline constexpr int lampOffPicture = 204;  // red
inline constexpr int lampOnPicture = 205;   // green

// The pay line's markers, at both ends of the reels' middle row: unlit, and lit while a
// prize shows. As tall as the row, as wide as the gap between the reels and the pay panel.
inline constexpr int payLineMarkerPicture[2] = {234, 235};
inline constexpr int payLineMarkerWidth = 5;
inline constexpr int payLineMarkerHeight = 60;

// Pay panel, 153 x 417: one version per lit base-game label.
inline constexpr int payPanelNoneLit = 207;
inline constexpr int payPanelBonusLit = 218;
inline constexpr int payPanel160Lit = 221;
inline constexpr int payPanel240Lit = 223;
inline constexpr int payPanel400Lit = 219;
inline constexpr int payPanel800Lit = 220;
inline constexpr int payPanel2000Lit = 222;
inline constexpr int payPanel4000Lit = 224;
inline constexpr int payPanel8000Lit = 225;
// The panel with the label of each base symbol's line lit, indexed by BaseSymbol: three
// bells light BONUS; Orange's 0.80 has no label, so its panel lights none.
inline constexpr int payPanelPicture[baseSymbolCount] = {
    payPanelBonusLit, payPanelNoneLit, payPanel160Lit,  payPanel240Lit,  payPanel400Lit,
    payPanel800Lit,   payPanel2000Lit, payPanel4000Lit, payPanel8000Lit,
};

// Window decoration.
inline constexpr int separatorPicture = 229;
inline constexpr int bannerPicture = 232;
inline constexpr int aboutPicture = 233;
inline constexpr int iconPicture = 128;
