// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CRealFrameClock.h"

namespace {
// A frame that comes this long after the last deadline starts a new animation (or ends
// a hold-up that cannot be caught up with): timing starts again from now.
constexpr std::chrono::milliseconds restartGap{50};
}  // namespace

CRealFrameClock::CRealFrameClock(int refreshesPerSecond)
    : refreshInterval(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / refreshesPerSecond)
{}

std::optional<CFrameClock::Clock::time_point> CRealFrameClock::FrameDone(int microseconds)
{
    const Clock::time_point now = Clock::now();
    if (deadline + restartGap < now) {
        deadline = now;
        lastRefresh = now;
    }
    deadline += std::chrono::microseconds(microseconds);
    if (deadline - lastRefresh < refreshInterval) return std::nullopt;
    lastRefresh = deadline;
    return deadline;
}
