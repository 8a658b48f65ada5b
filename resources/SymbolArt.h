// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

class QPainter;

// Paints one of the symbol drawings (resources/art/NAME.svg) scaled into target; the drawing
// keeps its 90 x 60 proportions. Transparent around the drawing.
void PaintDrawing(QPainter& painter, const char* drawing, const QRectF& target);

// Paints only the part of the drawing where the symbol stands, so small copies (pay panel, icon)
// show the symbol itself at the given height, centred on centre.
void PaintDrawingTight(QPainter& painter, const char* drawing, const QPointF& centre, qreal height);

// Lets go of the parsed drawings; the next painting reads them again.
void ReleaseDrawings();

// A 90 x 60 reel cell at topLeft: the normal grey, or white when lit, with the drawing on it.
void PaintSymbolCell(QPainter& painter, const char* drawing, const QPointF& topLeft, bool lit);
