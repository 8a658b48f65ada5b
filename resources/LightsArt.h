// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// Lamps and bulbs of the cabinet: a 38 x 38 megapot lamp, the separator bar of bulbs and the
// title banner.
void PaintLamp(QPainter& painter, bool on);
void PaintBulb(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);
void PaintSeparator(QPainter& painter, qreal width, qreal height);
void PaintBanner(QPainter& painter, qreal width, qreal height);
