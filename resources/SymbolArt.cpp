// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/SymbolArt.h"

#include "resources/ArtFont.h"
#include "resources/Pictures.h"
#include "resources/SymbolDrawings.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {

// The parsed drawings, read when first drawn.
QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;

QSvgRenderer& Renderer(const char* drawing)
{
    const QString name = QString::fromLatin1(drawing);
    auto found = renderers.find(name);
    if (found == renderers.end()) {
        ArtFont(10);  // the lettering of the BAR plates needs the font registered first
        const QString file = QStringLiteral(":/kavrim/art/%1.svg").arg(name);
        found = renderers.insert(name, std::make_shared<QSvgRenderer>(file));
        if (!(*found)->isValid()) qCWarning(picturesLog) << "art does not load:" << file;
    }
    return **found;
}

// The symbols stand in the middle 80 % of their cell; this is the part a small copy keeps.
const QRectF symbolArea(9.0, 3.0, 72.0, 54.0);

}  // namespace

void PaintDrawing(QPainter& painter, const char* drawing, const QRectF& target)
{
    Renderer(drawing).render(&painter, target);
}

void PaintDrawingTight(QPainter& painter, const char* drawing, const QPointF& centre, qreal height)
{
    const qreal scale = height / symbolArea.height();
    const QRectF whole(centre.x() - (symbolArea.center().x()) * scale, centre.y() - symbolArea.center().y() * scale,
                       symbolWidth * scale, symbolHeight * scale);
    PaintDrawing(painter, drawing, whole);
}

void ReleaseDrawings()
{
    renderers.clear();
}

void PaintSymbolCell(QPainter& painter, const char* drawing, const QPointF& topLeft, bool lit)
{
    const QRectF cell(topLeft, QSizeF(symbolWidth, symbolHeight));
    painter.fillRect(cell, lit ? QColor(0xff, 0xff, 0xff) : QColor(0xc8, 0xc8, 0xc8));
    PaintDrawing(painter, drawing, cell);
}
