// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <QPointF>

class QPainter;

// A straight line of a given thickness with round ends, in one colour (0x00BBGGRR). The end
// points are logical coordinates; a line centred on a pixel row or column uses x.5 values.
struct RUNTIME_EXPORT CLineShape {
    QPointF from;
    QPointF to;
    qreal width = 1;
    int color = 0;

    bool SetColor(int value);
    // Draws with antialiasing and leaves the painter so: a cell paints many shapes in a row,
    // and saving the painter around each one cost more than the drawing.
    void Paint(QPainter& painter) const;
};
