// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes one PNG with every picture of the machine, each labelled by its number, then a few
// symbols at twice the density, the pay line's markers in place at both densities and the
// icon at its sizes: the sheet to judge the art by.
// Usage: kavrim-contact-sheet OUT.png   (QT_QPA_PLATFORM=offscreen works)

#include "machine/Symbols.h"
#include "platform/ToolArguments.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <vector>

namespace {

struct Item {
    QString label;
    QPixmap pixmap;
};

constexpr int pageWidth = 1560;
constexpr int margin = 16;
constexpr int labelHeight = 18;

// Places the items left to right, wrapping at the page width; paints them when painter is set.
int Flow(const std::vector<Item>& items, int top, QPainter* painter)
{
    int x = margin, y = top, rowHeight = 0;
    for (const Item& item : items) {
        const QSize size = item.pixmap.deviceIndependentSize().toSize().expandedTo(QSize(60, 0));
        if (x + size.width() > pageWidth - margin && x > margin) {
            x = margin;
            y += rowHeight + labelHeight + margin;
            rowHeight = 0;
        }
        if (painter) {
            painter->setPen(QColor(0xe0, 0xe0, 0xe0));
            painter->drawText(QPoint(x, y + labelHeight - 5), item.label);
            painter->drawPixmap(QPoint(x, y + labelHeight), item.pixmap);
        }
        x += size.width() + margin;
        rowHeight = qMax(rowHeight, size.height());
    }
    return y + rowHeight + labelHeight + margin;
}

// The reels' middle row as the window draws it, three symbols between the pay line's
// markers, at a pixel ratio: the markers judged where they stand.
QPixmap PayLineInPlace(bool lit, qreal ratio)
{
    const QPixmap marker = RenderPicture(payLineMarkerPicture[lit ? 1 : 0], ratio);
    QPixmap row(QSize(2 * payLineMarkerWidth + 3 * 90, payLineMarkerHeight) * ratio);
    row.setDevicePixelRatio(ratio);
    QPainter painter(&row);
    painter.drawPixmap(0, 0, marker);
    int x = payLineMarkerWidth;
    for (int symbol : {Cherries, Bell, BlueBar}) {
        painter.drawPixmap(x, 0, RenderPicture(baseSymbolPicture[symbol], ratio));
        x += 90;
    }
    painter.drawPixmap(x, 0, marker);
    return row;
}

}  // namespace

int main(int argc, char** argv)
{
    const int status = CheckToolArguments(
        argc, argv, "kavrim-contact-sheet OUT.png\nDraws every picture of the machine on one sheet.", 1, 1);
    if (status >= 0) return status;
    QGuiApplication app(argc, argv);

    std::vector<Item> pictures;
    for (int id : PictureIds()) pictures.push_back({QString::number(id), RenderPicture(id, 1)});

    std::vector<Item> closeUps;
    for (int id : {baseSymbolPicture[Cherries], baseSymbolPicture[BlueBar], baseSymbolPicture[Bell],
                   upperSymbolPicture[RedDollar], upperSymbolPicture[Luck], upperSymbolPicture[Spot]})
        closeUps.push_back({QStringLiteral("%1 at 2x").arg(id), RenderPicture(id, 2)});
    for (int id : {lampOnPicture, bannerPicture})
        closeUps.push_back({QStringLiteral("%1 at 2x").arg(id), RenderPicture(id, 2)});
    for (qreal ratio : {1.0, 2.0})
        for (bool lit : {false, true})
            closeUps.push_back({QStringLiteral("pay line %1 at %2x").arg(lit ? "lit" : "unlit").arg(ratio),
                                PayLineInPlace(lit, ratio)});
    const QIcon icon = ApplicationIcon();
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        closeUps.push_back({QStringLiteral("icon %1").arg(side), icon.pixmap(QSize(side, side), 1.0)});
    // A 2x picture shows at its logical size; lay the close-ups out at full device size.
    for (Item& item : closeUps) item.pixmap.setDevicePixelRatio(1);

    const int split = Flow(pictures, margin, nullptr);
    const int height = Flow(closeUps, split, nullptr);

    QPixmap sheet(pageWidth, height);
    sheet.fill(QColor(0x30, 0x30, 0x34));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    Flow(pictures, margin, &painter);
    Flow(closeUps, split, &painter);
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kavrim-contact-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
