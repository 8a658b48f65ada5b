// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <QObject>
#include <QTimer>

#include "platform/CFiber.h"

// Runs the game's handler sequences in the window without holding its thread. A press or a
// tick runs on a fiber; where the sequence waits (a frame's time, a sound's end) the fiber
// gives the thread back to the event loop, and a timer resumes it when the time has come.
// So the window repaints, follows a resize, answers the window manager's pings and a screen
// reader all through a spin, while the sequence is still the one thing the game does: a
// press meanwhile is refused, never charged later, and whatever must wait for its end
// (the game timer's tick, a full redraw, the menu commands that change the drawing) runs
// once it has ended. No event loop is nested in a sequence.
class CSequenceRunner : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    CSequenceRunner();
    // A sequence still running is ended first (Finish): its owner ends it sooner, while
    // everything it uses is there.
    ~CSequenceRunner() override;

    // Runs `sequence` until it waits or ends. False, and nothing runs, while another runs.
    bool Run(std::function<void()> sequence);
    // A sequence has begun and not ended.
    bool Running() const { return fiber.Busy(); }

    // From inside a sequence: goes on at `when`, the event loop running meanwhile; at once
    // when the sequence is being finished. Outside a sequence (a handler called directly,
    // as a benchmark does) it can only sleep.
    void WaitUntil(Clock::time_point when);
    // Ends the running sequence now, its remaining waits skipped, and drops what was held
    // for its end: the window closes.
    void Finish();
    bool Finishing() const { return finishing; }

    // Runs `action` now when no sequence runs; otherwise once it has ended, after the
    // others held, in order.
    void WhenIdle(std::function<void()> action);
    // `action` as a slot that waits so: what it is called with is kept for then.
    template <class Action>
    auto WhenIdleDoes(Action action)
    {
        return [this, action](auto... arguments) { WhenIdle([action, arguments...]() { action(arguments...); }); };
    }

signals:
    // The sequence begun by Run has ended, at once or after its waits; the actions held for
    // its end run after this.
    void Ended();

private:
    void Wake();
    void AfterSequence();

    CFiber fiber;
    QTimer wake;  // resumes the waiting sequence
    bool finishing = false;
    std::vector<std::function<void()>> held;  // to run once the sequence has ended
};
