// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

// The main window as the window manager sees it: a normal application window with a
// minimize box and a close box; its size is the machine's, so no maximize box.
inline constexpr Qt::WindowFlags mainWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                   Qt::WindowCloseButtonHint;

// The main window's own dialogs and message boxes: a title and a close box, nothing to
// minimize or maximize, and kept with the main window (transient for their parent).
inline constexpr Qt::WindowFlags boxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
