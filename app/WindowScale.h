// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QSize>

// The sizes a player can choose for the machine, in per cent of its design size.
inline constexpr std::array<int, 4> sizeChoices = {100, 125, 150, 200};

// The largest scale, in whole per cent, at which `design` logical pixels plus `extra` that
// does not scale (menu bar, window frame) fit in `area`. Never below 1 %.
double LargestFittingScale(QSize design, QSize extra, QSize area);

// The scale for a choice (a percentage of sizeChoices, 0 for the largest that fits, or -1
// for none: 100 %), never larger than what fits.
double ScaleForChoice(int choice, double largestFitting);
