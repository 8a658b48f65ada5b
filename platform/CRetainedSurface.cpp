// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CRetainedSurface.h"

#include <QPaintEvent>
#include <QPainter>

CRetainedSurface::CRetainedSurface(QWidget* parent) : QWidget(parent)
{
    // The picture covers every pixel: Qt need not clear the area before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CRetainedSurface::Prepare(qreal devicePixelRatio, qreal pictureScale)
{
    scale = pictureScale;
    picture = QPixmap(size() * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio * scale);
    picture.fill(palette().color(QPalette::Window));
    pending = QRegion();
}

void CRetainedSurface::Draw(const QPixmap& source, QPoint at, bool showNow)
{
    const qreal ratio = source.devicePixelRatio();
    DrawPart(source, QRect(QPoint(0, 0), (QSizeF(source.size()) / ratio).toSize()), at, showNow);
}

void CRetainedSurface::DrawPart(const QPixmap& source, const QRect& part, QPoint at, bool showNow)
{
    if (picture.isNull() || source.isNull()) return;
    const qreal ratio = source.devicePixelRatio();
    // Rows past the end of the source are left as they were, as a strip window near the
    // strip's end reaches a few rows beyond it.
    const QRect available = part & QRect(QPoint(0, 0), (QSizeF(source.size()) / ratio).toSize());
    if (available.isEmpty()) return;
    const QRect target(at + (available.topLeft() - part.topLeft()), available.size());
    {
        QPainter painter(&picture);
        const QRectF sourcePixels(QPointF(available.topLeft()) * ratio, QSizeF(available.size()) * ratio);
        painter.drawPixmap(QRectF(target), source, sourcePixels);
    }
    pending += target;
    if (showNow) Flush();
}

void CRetainedSurface::Flush()
{
    if (painting || pending.isEmpty()) return;
    const QRegion region = pending;
    pending = QRegion();
    if (!isVisible()) return;
    ++flushes;
    if (scale == 1.0) {
        repaint(region);
        return;
    }
    QRegion shown;
    for (const QRect& r : region) {
        const QRectF scaled(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale);
        shown += scaled.toAlignedRect();
    }
    repaint(shown);
}

void CRetainedSurface::RequestFullRedraw()
{
    fullRedrawDue = true;
    update();
}

void CRetainedSurface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fullRedrawDue = true;
}

void CRetainedSurface::paintEvent(QPaintEvent* event)
{
    if (fullRedrawDue && fullRedraw) {
        fullRedrawDue = false;
        painting = true;
        fullRedraw();
        painting = false;
        pending = QRegion();
    }
    QPainter painter(this);
    // Picture pixels per widget pixel: the screen's ratio, whatever the scale.
    const qreal ratio = picture.devicePixelRatio() / scale;
    for (const QRect& r : event->region()) {
        painter.drawPixmap(QRectF(r), picture, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
}
