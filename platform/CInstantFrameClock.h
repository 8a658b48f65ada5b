// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/CFrameClock.h"

// The clock of the tests: frames take no time and the screen is only shown by the
// drawing that ends the animation.
class CInstantFrameClock : public CFrameClock {
public:
    std::optional<Clock::time_point> FrameDone(int) override
    {
        ++frames;
        return std::nullopt;
    }
    long long frames = 0;
};
