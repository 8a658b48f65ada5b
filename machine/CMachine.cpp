// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"

#include <cstdarg>
#include <cstdio>

// Overwrites the one message buffer in place, so no argument may point into message: vsnprintf
// forbids overlap.
void CMachine::SetMessage(const char* format, ...)
{
    if (!messageShown) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
}
