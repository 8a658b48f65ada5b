// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the reels and the upper board stand in the client area, in design pixels: three
// columns of three symbols each, every symbol 90 x 60.
inline constexpr int symbolWidth = 90;
inline constexpr int symbolHeight = 60;
inline constexpr int reelsLeft = 225;
inline constexpr int reelsTop = 300;  // top edge of the top row
inline constexpr int boardLeft = 225;
inline constexpr int boardTop = 50;  // top edge of the top row, where the roll's strips stand
