// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <QRect>

class QPainter;

// An opaque, solidly filled circle inscribed in its box: the diameter is the box's smaller
// side and the circle is centred in the box. One colour (0x00BBGGRR), no separate outline.
struct RUNTIME_EXPORT CCircleShape {
    QRect box;
    int color = 0;

    bool SetColor(int value);
    // Draws with antialiasing and leaves the painter so: a cell paints many shapes in a row,
    // and saving the painter around each one cost more than the drawing.
    void Paint(QPainter& painter) const;
};
