// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Paces animations. A spin draws its frames into the retained surface as fast as it can;
// after each frame it tells the clock how long that frame lasts, and the clock says when
// the surface should be shown. Injectable, so that tests run animations at once.
class CFrameClock {
public:
    virtual ~CFrameClock() = default;
    // Called after each frame. Returns true when the screen should be refreshed now.
    virtual bool FrameDone(int microseconds) = 0;
};
