// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/runtime/CCircleShape.h"

#include "controls/runtime/ColorRef.h"

#include <QPainter>

#include <algorithm>

// Keeps a circle's colour, reporting whether it changed, and paints the circle centred in its box.
bool CCircleShape::SetColor(int value)
{
    if (color == value) return false;
    color = value;
    return true;
}

void CCircleShape::Paint(QPainter& painter) const
{
    const qreal diameter = std::min(box.width(), box.height());
    // A 9 by 6 box gives diameter 6 and a left inset of 1.5, hence the floating-point rectangle.
    const QRectF circle(box.x() + (box.width() - diameter) / 2.0, box.y() + (box.height() - diameter) / 2.0, diameter,
                        diameter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Otherwise a pen left by an earlier shape would outline the circle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorFromRef(color));
    painter.drawEllipse(circle);
}
