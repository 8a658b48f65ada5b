// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

class QWidget;

// kavrim.start: how long each stage of a start takes, as info, silent unless asked for
// (QT_LOGGING_RULES="kavrim.start.info=true"). The times count from the program's own
// beginning, once its libraries are loaded.
Q_DECLARE_LOGGING_CATEGORY(startLog)

// The stage just ended: logs its name, its own time and the time since the beginning.
void StartStage(const char* stage);

// Logs "on screen" once the window is mapped and its first frame drawn and handed to the
// window system, with the processor time spent so far and the moment on the monotonic clock
// (CLOCK_MONOTONIC, in microseconds), so that whoever started the program can tell how
// long it took from there.
void LogWhenOnScreen(QWidget& window);
