// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/CFrameClock.h"

// Wall-clock pacing. Frames run back to back until a screen refresh is due; then the
// animation waits for that frame's deadline and the screen is shown. The animation thus
// keeps its nominal duration and is shown refreshesPerSecond times a second, whatever the
// machine's speed, and nothing spins in between.
class CRealFrameClock : public CFrameClock {
public:
    explicit CRealFrameClock(int refreshesPerSecond = 60);
    std::optional<Clock::time_point> FrameDone(int microseconds) override;

private:
    Clock::duration refreshInterval;
    Clock::time_point deadline;     // when the frames drawn so far are due to end
    Clock::time_point lastRefresh;  // the deadline at which the screen was last shown
};
