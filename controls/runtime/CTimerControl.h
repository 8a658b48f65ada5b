// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <QObject>
#include <QTimer>

// The timer control of the displays: an interval in milliseconds and an enabled flag. It
// ticks on the thread that owns it (the user-interface thread) only while it is enabled and
// its interval is above 0; an interval of 0 stops the ticks and leaves the flag as it was.
class RUNTIME_EXPORT CTimerControl : public QObject {
    Q_OBJECT
public:
    explicit CTimerControl(QObject* parent = nullptr);

    int Interval() const { return interval; }
    bool Enabled() const { return enabled; }
    // True while ticks are actually being delivered.
    bool IsTicking() const { return timer.isActive(); }

    // A negative interval is taken as 0.
    void SetInterval(int milliseconds);
    void SetEnabled(bool value);

signals:
    void Tick();

private:
    void Apply();

    QTimer timer;
    int interval = 1000;
    bool enabled = false;
};
