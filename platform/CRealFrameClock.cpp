// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CRealFrameClock.h"

#include <thread>

namespace {
// A frame that comes this long after the last deadline starts a new animation (or ends
// a hold-up that cannot be caught up with): timing starts again from now.
constexpr std::chrono::milliseconds restartGap{50};
}  // namespace

CRealFrameClock::CRealFrameClock(int flushesPerSecond)
    : flushInterval(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / flushesPerSecond)
{}

bool CRealFrameClock::FrameDone(int microseconds)
{
    const Clock::time_point now = Clock::now();
    if (deadline + restartGap < now) {
        deadline = now;
        lastFlush = now;
    }
    deadline += std::chrono::microseconds(microseconds);
    if (deadline - lastFlush < flushInterval) return false;
    std::this_thread::sleep_until(deadline);
    lastFlush = deadline;
    return true;
}
