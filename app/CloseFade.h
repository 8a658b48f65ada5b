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

// How the window fades: through its opacity, where the window system changes a whole
// window's opacity (X11), or by drawing its own picture ever darker over black, where it
// cannot (Wayland, the offscreen platform).
enum class FadeWay { Opacity, Drawn };
FadeWay FadeWayOfPlatform();

// Fades the window out, pausing stepMilliseconds between steps so a player sees it. The
// drawn fade leaves a black veil over the window until it closes.
void FadeOut(QWidget& window, int stepMilliseconds, FadeWay way = FadeWayOfPlatform());
