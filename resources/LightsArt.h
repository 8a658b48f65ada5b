// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// Lamps and bulbs of the cabinet: a 38 x 38 megapot lamp, the separator bar of bulbs, the
// title banner and the pay line's markers.
void PaintLamp(QPainter& painter, bool on);
void PaintBulb(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);
void PaintSeparator(QPainter& painter, qreal width, qreal height);
void PaintBanner(QPainter& painter, qreal width, qreal height);
// A marker at one end of the pay line: a narrow glass lamp in a dark bar like the
// separators', dark red while nothing is won, gold while a prize shows. It covers its whole
// rectangle, so a lit marker drawn over an unlit one leaves nothing of it.
void PaintPayLineMarker(QPainter& painter, qreal width, qreal height, bool lit);
