// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/runtime/CLineShape.h"

#include "controls/runtime/ColorRef.h"

#include <QPainter>
#include <QPen>

// Keeps a line's colour, reporting whether it changed, and strokes the line between its end
// points.
bool CLineShape::SetColor(int value)
{
    if (color == value) return false;
    color = value;
    return true;
}

void CLineShape::Paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Round caps reach half the width past each end.
    painter.setPen(QPen(ColorFromRef(color), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}
