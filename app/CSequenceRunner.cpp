// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CSequenceRunner.h"

#include <algorithm>
#include <thread>
#include <utility>

CSequenceRunner::CSequenceRunner()
{
    wake.setSingleShot(true);
    // A frame's wait is a few milliseconds: the coarse timer's slack would stretch a spin.
    wake.setTimerType(Qt::PreciseTimer);
    connect(&wake, &QTimer::timeout, this, &CSequenceRunner::Wake);
}

CSequenceRunner::~CSequenceRunner()
{
    Finish();
}

bool CSequenceRunner::Run(std::function<void()> sequence)
{
    if (fiber.Busy()) return false;
    fiber.Start(std::move(sequence));
    if (!fiber.Busy()) AfterSequence();
    return true;
}

void CSequenceRunner::WaitUntil(Clock::time_point when)
{
    if (finishing) return;
    if (!fiber.Inside()) {
        std::this_thread::sleep_until(when);
        return;
    }
    // Given back even when the time has come already: the event loop turns at least once
    // at every wait, so nothing waits behind a sequence that runs late.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
    wake.start(std::max(wait, std::chrono::milliseconds(0)));
    fiber.Suspend();
}

void CSequenceRunner::Wake()
{
    fiber.Resume();
    if (!fiber.Busy()) AfterSequence();
}

void CSequenceRunner::Finish()
{
    if (!fiber.Busy()) return;
    finishing = true;
    // The window is going: nothing held for the sequence's end is wanted any more.
    held.clear();
    if (fiber.Inside()) return;  // the rest of it runs without waiting
    wake.stop();
    fiber.Resume();
    if (!fiber.Busy()) AfterSequence();
}

void CSequenceRunner::WhenIdle(std::function<void()> action)
{
    if (fiber.Busy()) {
        held.push_back(std::move(action));
        return;
    }
    action();
}

void CSequenceRunner::AfterSequence()
{
    finishing = false;
    emit Ended();
    // An action may begin another sequence: whatever is still held then waits for its end.
    while (!held.empty() && !fiber.Busy()) {
        std::function<void()> action = std::move(held.front());
        held.erase(held.begin());
        action();
    }
}
