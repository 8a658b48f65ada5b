// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <QRect>

class QPainter;

// An opaque, solidly filled rectangle: its outline, background and fill always share one
// colour (0x00BBGGRR). The box is in whole logical pixels, so it stays crisp at any scale.
struct RUNTIME_EXPORT CRectangleShape {
    QRect box;
    int color = 0;

    // Returns whether the colour changed, so the owner repaints only when the look did.
    bool SetColor(int value);
    void Paint(QPainter& painter) const;
};
