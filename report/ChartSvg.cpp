// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ChartSvg.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

QByteArray ChartSvg(std::unique_ptr<QChart> chart, QSize size, const QString& title)
{
    QGraphicsScene scene;
    const QRectF area(QPointF(0, 0), size);
    chart->setGeometry(area);
    scene.addItem(chart.release());  // the scene owns it now
    // The chart lays out its axes and series once the posted layout requests are handled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(area);
    svg.setTitle(title);
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, area, area);
    painter.end();
    return buffer.data();
}
