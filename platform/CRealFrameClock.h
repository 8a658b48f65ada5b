// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

#include "platform/CFrameClock.h"

// Wall-clock pacing. Frames run back to back until a screen refresh is due; then the
// clock sleeps until the frame's deadline and asks for the refresh. The animation thus
// keeps its nominal duration, is shown flushesPerSecond times a second, and the processor
// sleeps in between instead of spinning.
class CRealFrameClock : public CFrameClock {
public:
    explicit CRealFrameClock(int flushesPerSecond = 100);
    bool FrameDone(int microseconds) override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration flushInterval;
    Clock::time_point deadline;   // when the frames drawn so far are due to end
    Clock::time_point lastFlush;  // the deadline at which the screen was last shown
};
