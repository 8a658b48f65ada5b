// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The machine's size as the player chooses it under "Tamaño": a percentage of its design
// size, the largest size that fits the screen, or no choice yet.
inline constexpr std::array<int, 4> sizeChoices = {100, 125, 150, 200};
inline constexpr int fitToScreen = 0;
inline constexpr int noSizeChoice = -1;  // 100 %, or what fits where that does not
