// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/runtime/CRectangleShape.h"

#include "controls/runtime/ColorRef.h"

#include <QPainter>

// Keeps a rectangle's colour, reporting whether it changed, and fills its box.
bool CRectangleShape::SetColor(int value)
{
    if (color == value) return false;
    color = value;
    return true;
}

void CRectangleShape::Paint(QPainter& painter) const
{
    // Uses neither the painter's pen nor its brush, and leaves both unchanged.
    painter.fillRect(box, ColorFromRef(color));
}
