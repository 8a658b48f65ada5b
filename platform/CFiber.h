// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>

#include <ucontext.h>

// A body of code run on a stack of its own, so that it can stop in the middle of whatever
// it calls (Suspend) and hand the thread back to the code that started or resumed it, and
// later go on from there (Resume). The window runs each handler sequence of the game on
// one: a spin that waits for its next frame suspends, the event loop runs meanwhile, and a
// timer resumes it. The handler sequences stay plain functions, and whoever runs them
// without a fiber (the simulator, the tests) pays nothing for it.
//
// One body at a time; a fiber belongs to the thread that made it.
class CFiber {
public:
    explicit CFiber(std::size_t stackBytes = defaultStackBytes);
    // A body still suspended is given up with its stack: whatever it holds is not released.
    // Its owner lets it end first.
    ~CFiber();
    CFiber(const CFiber&) = delete;
    CFiber& operator=(const CFiber&) = delete;

    // Room for the window's drawing and painting, which run inside a sequence; only the
    // pages it touches take memory.
    static constexpr std::size_t defaultStackBytes = std::size_t{4} << 20;

    // Runs `body` on the fiber until it suspends or ends. Only while no body runs.
    void Start(std::function<void()> body);
    // Goes on with the suspended body until it suspends again or ends.
    void Resume();
    // From inside the body: back to the code that started or last resumed it.
    void Suspend();

    // A body has started and not ended (it is suspended, or runs now).
    bool Busy() const { return busy; }
    // The code calling this runs on the fiber.
    bool Inside() const { return inside; }

private:
    static void Entry();
    void SwitchIn();
    void SwitchOut(bool ending);

    void* mapping = nullptr;  // the guard page, then the stack
    std::size_t mappedBytes = 0;
    void* stack = nullptr;
    std::size_t stackBytes = 0;
    ucontext_t fiberContext{};
    ucontext_t callerContext{};
    std::function<void()> body;
    bool busy = false;
    bool inside = false;
    // What the address sanitizer needs to follow the switches between stacks.
    void* callerFakeStack = nullptr;
    void* fiberFakeStack = nullptr;
    const void* callerStackBottom = nullptr;
    std::size_t callerStackSize = 0;
};
