// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StartTimes.h"

#include <chrono>

#include <sys/resource.h>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

Q_LOGGING_CATEGORY(startLog, "kavrim.start", QtWarningMsg)

namespace {

using Clock = std::chrono::steady_clock;

// Set while the program's statics are made, before main.
const Clock::time_point beginning = Clock::now();
Clock::time_point lastStage = beginning;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double ProcessorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Watches the window for its first exposure: the window is mapped then, and its first frame
// is drawn and handed to the window system while the exposure is handled. The log is written
// right after, before anything else queued runs (QGuiApplication::sync would run it).
class COnScreenWatch : public QObject {
public:
    explicit COnScreenWatch(QWindow* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this]() {
            const Clock::time_point now = Clock::now();
            StartStage("first frame");
            qCInfo(startLog, "on screen: %.1f ms since the beginning, %.1f ms of processor; clock %lld us",
                   Milliseconds(now - beginning), ProcessorMilliseconds(),
                   static_cast<long long>(
                       std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count()));
            deleteLater();
        });
        return false;
    }
};

}  // namespace

void StartStage(const char* stage)
{
    const Clock::time_point now = Clock::now();
    qCInfo(startLog, "%-16s %7.1f ms  (at %.1f ms)", stage, Milliseconds(now - lastStage),
           Milliseconds(now - beginning));
    lastStage = now;
}

void LogWhenOnScreen(QWidget& window)
{
    if (!startLog().isInfoEnabled()) return;
    window.winId();  // the native window, to watch before it is shown
    new COnScreenWatch(window.windowHandle());
}
