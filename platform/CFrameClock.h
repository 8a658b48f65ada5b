// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>

// Paces animations. A spin draws its frames into the retained surface as fast as it can;
// after each frame it tells the clock how long that frame lasts, and the clock says when
// the frames drawn so far are to be shown. Injectable, so that tests run animations at
// once.
class CFrameClock {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~CFrameClock() = default;
    // Called after each frame. The moment the screen is to show what has been drawn, once a
    // refresh is due (the animation waits until then); nothing while more frames can be
    // drawn first.
    virtual std::optional<Clock::time_point> FrameDone(int microseconds) = 0;
};
