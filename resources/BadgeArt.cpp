// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/BadgeArt.h"

#include "resources/SymbolArt.h"
#include "resources/SymbolDrawings.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Paints two pictures out of the shared symbol drawings, keeping no state between calls. The about
// picture is built from back to front: a dark ground with rays and a glow, two tilted plates, a
// third plate over them and a frame. The icon layers a shaded square, a pale disc and one drawing.
// Positions are fractions of the size asked for, and order matters, since each layer covers part
// of the one before.
void PaintRays(QPainter& painter, const QRectF& area, const QPointF& centre)
{
    painter.fillRect(area, QColor(0x5a, 0x05, 0x12));
    const int rays = 16;
    // Longer than the way from a centre inside the area to its farthest corner, so the outer edge
    // of a ray stays out of sight.
    const qreal reach = 2 * (area.width() + area.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9a, 0x0a, 0x1e));
    // Every second slice of 22.5 degrees is filled and the ground shows between them: i = 2 covers
    // 45 to 67.5 degrees.
    for (int i = 0; i < rays; i += 2) {
        const qreal a0 = 2 * M_PI * i / rays;
        const qreal a1 = 2 * M_PI * (i + 1) / rays;
        QPainterPath ray(centre);
        ray.lineTo(centre + reach * QPointF(qCos(a0), qSin(a0)));
        ray.lineTo(centre + reach * QPointF(qCos(a1), qSin(a1)));
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    QRadialGradient glow(centre, area.height() * 0.7);
    glow.setColorAt(0.0, QColor(0xff, 0xd2, 0x00, 170));
    glow.setColorAt(1.0, QColor(0xff, 0xd2, 0x00, 0));
    painter.setBrush(glow);
    painter.drawRect(area);
}

void PaintPlate(QPainter& painter, const char* drawing, const QPointF& centre, qreal angle, qreal scale)
{
    // The drawing's rectangle is centred on the moved origin, so the plate turns and scales about
    // its own middle. The restore lets the next plate start from the caller's coordinates.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.scale(scale, scale);
    PaintDrawing(painter, drawing, QRectF(-symbolWidth / 2.0, -symbolHeight / 2.0, symbolWidth, symbolHeight));
    painter.restore();
}

}  // namespace

void PaintAboutPicture(QPainter& painter, qreal width, qreal height)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, width, height);
    PaintRays(painter, area, QPointF(width / 2, height * 0.55));
    PaintPlate(painter, baseDrawing[BlueBar], QPointF(width * 0.29, height * 0.64), -24, 0.72);
    PaintPlate(painter, baseDrawing[RedBar], QPointF(width * 0.71, height * 0.64), 24, 0.72);
    // Drawn last to lie over the inner ends of the tilted two.
    PaintPlate(painter, baseDrawing[GreenBar], QPointF(width * 0.5, height * 0.40), 0, 0.78);
    painter.setPen(QPen(QColor(0xe0, 0xb0, 0x20), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2 wide pen straddles this rectangle, so an inset of 1 keeps the whole frame inside the
    // picture.
    painter.drawRect(area.adjusted(1, 1, -1, -1));
}

void PaintIcon(QPainter& painter, qreal side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(side * 0.03, side * 0.03, side * 0.94, side * 0.94);
    QRadialGradient red(QPointF(side * 0.35, side * 0.3), side * 0.8);
    red.setColorAt(0.0, QColor(0xf0, 0x30, 0x30));
    red.setColorAt(1.0, QColor(0xa8, 0x00, 0x14));
    painter.setPen(QPen(QColor(0x5a, 0x00, 0x0a), qMax(1.0, side * 0.03)));
    painter.setBrush(red);
    painter.drawRoundedRect(square, side * 0.2, side * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf4, 0xd8));
    painter.drawEllipse(QPointF(side / 2, side / 2), side * 0.41, side * 0.41);
    PaintDrawingTight(painter, baseDrawing[Cherries], QPointF(side / 2, side * 0.5), side * 0.74);
}
