// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-icons DIR APPID: writes the application icon into DIR as a hicolor icon theme
// (scalable SVG and 48 to 256 pixel PNGs), drawn by the same painter as the window's icon.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/ToolArguments.h"
#include "resources/BadgeArt.h"

int main(int argc, char** argv)
{
    const int status = CheckToolArguments(
        argc, argv, "kavrim-icons DIR APPID\nWrites the application icon into DIR as a hicolor icon theme.", 2, 2);
    if (status >= 0) return status;
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]) + "/hicolor";
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (int side : {48, 64, 128, 256}) {
        const QString folder = QString("%1/%2x%2/apps").arg(root).arg(side);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintIcon(painter, side);
        painter.end();
        if (!QDir().mkpath(folder) || !image.save(folder + "/" + name + ".png")) return 1;
    }

    const QString folder = root + "/scalable/apps";
    if (!QDir().mkpath(folder)) return 1;
    QSvgGenerator svg;
    svg.setFileName(folder + "/" + name + ".svg");
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRectF(0, 0, 256, 256));
    svg.setTitle("kavrim");
    QPainter painter(&svg);
    PaintIcon(painter, 256);
    return painter.end() ? 0 : 1;
}
