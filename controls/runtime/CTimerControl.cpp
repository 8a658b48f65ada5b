// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/runtime/CTimerControl.h"

#include <algorithm>

CTimerControl::CTimerControl(QObject* parent) : QObject(parent)
{
    // Effects run at up to 1000 steps a second; a coarse timer would smear 1 ms intervals.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &CTimerControl::Tick);
}

void CTimerControl::SetInterval(int milliseconds)
{
    interval = std::max(milliseconds, 0);
    Apply();
}

void CTimerControl::SetEnabled(bool value)
{
    if (enabled == value) return;
    enabled = value;
    Apply();
}

void CTimerControl::Apply()
{
    if (enabled && interval > 0) {
        if (!timer.isActive() || timer.interval() != interval) timer.start(interval);
    } else {
        timer.stop();
    }
}
