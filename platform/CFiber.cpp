// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CFiber.h"

#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KAVRIM_FIBER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAVRIM_FIBER_SANITIZED 1
#endif
#endif
#ifdef KAVRIM_FIBER_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The fiber whose body makecontext is about to enter: Entry takes no arguments that could
// carry a pointer on every platform.
thread_local CFiber* starting = nullptr;

// The address sanitizer keeps a shadow of each stack: it is told before every switch which
// stack comes next, and after it which one was left.
void StartSwitch([[maybe_unused]] void** fakeStackSave, [[maybe_unused]] const void* bottom,
                 [[maybe_unused]] std::size_t size)
{
#ifdef KAVRIM_FIBER_SANITIZED
    __sanitizer_start_switch_fiber(fakeStackSave, bottom, size);
#endif
}

void FinishSwitch([[maybe_unused]] void* fakeStackSave, [[maybe_unused]] const void** bottomLeft,
                  [[maybe_unused]] std::size_t* sizeLeft)
{
#ifdef KAVRIM_FIBER_SANITIZED
    __sanitizer_finish_switch_fiber(fakeStackSave, bottomLeft, sizeLeft);
#endif
}

}  // namespace

CFiber::CFiber(std::size_t size)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    stackBytes = (size + page - 1) / page * page;
    mappedBytes = stackBytes + page;
    mapping = mmap(nullptr, mappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    // A body that runs past the end of its stack stops on the guard page, not in whatever
    // lies below it.
    mprotect(mapping, page, PROT_NONE);
    stack = static_cast<char*>(mapping) + page;
}

CFiber::~CFiber()
{
    munmap(mapping, mappedBytes);
}

void CFiber::Start(std::function<void()> code)
{
    if (busy) std::abort();  // one body at a time
    body = std::move(code);
    getcontext(&fiberContext);
    fiberContext.uc_stack.ss_sp = stack;
    fiberContext.uc_stack.ss_size = stackBytes;
    fiberContext.uc_link = nullptr;  // Entry never returns: it switches back itself
    makecontext(&fiberContext, &CFiber::Entry, 0);
    busy = true;
    starting = this;
    SwitchIn();
}

void CFiber::Resume()
{
    if (busy && !inside) SwitchIn();
}

void CFiber::Suspend()
{
    if (inside) SwitchOut(false);
}

void CFiber::Entry()
{
    CFiber& fiber = *std::exchange(starting, nullptr);
    FinishSwitch(nullptr, &fiber.callerStackBottom, &fiber.callerStackSize);
    fiber.body();
    fiber.body = nullptr;
    fiber.busy = false;
    fiber.SwitchOut(true);
}

void CFiber::SwitchIn()
{
    inside = true;
    StartSwitch(&callerFakeStack, stack, stackBytes);
    swapcontext(&callerContext, &fiberContext);
    FinishSwitch(callerFakeStack, nullptr, nullptr);
    inside = false;
}

void CFiber::SwitchOut(bool ending)
{
    // An ending body's stack is left for good: the sanitizer may forget it.
    StartSwitch(ending ? nullptr : &fiberFakeStack, callerStackBottom, callerStackSize);
    swapcontext(&fiberContext, &callerContext);
    FinishSwitch(fiberFakeStack, &callerStackBottom, &callerStackSize);
}
