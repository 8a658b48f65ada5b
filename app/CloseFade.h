// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class QWidget;

// The farewell fade: a = 100 down to 0, opacity a x 255 / 100 out of 255 in integer steps,
// so 255, 252, 249, 247, ... 5, 2, 0.
inline constexpr int fadeStepCount = 101;
std::array<int, fadeStepCount> FadeAlphas();

// Fades the window out through its opacity, pausing stepMilliseconds between steps so a
// player sees it. Where the window system has no opacity, nothing shows and nothing fails.
void FadeOut(QWidget& window, int stepMilliseconds);
