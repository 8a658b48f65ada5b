// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/controls/LedReading.h"

#include "controls/runtime/ColorRef.h"
#include "tests/support/Patience.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

QColor At(const QImage& image, QPointF logical)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio));
}

// The widget drawn into an image at a given device pixel ratio.
QImage Render(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};

}  // namespace

TEST(Rendering, DigitCellShowsEightWithItsPointInItsColours)
{
    Cifrel cell;
    cell.resize(56, 87);
    cell.Valor(QStringLiteral("8"));
    cell.Valor(QStringLiteral("."));

    for (const auto& [onn, off] : {std::pair{0xC0FFC0, 0x004000}, std::pair{0x0000C0, 0x000040}}) {
        cell.SetColor(onn, off);
        const QImage image = cell.grab().toImage();
        for (int i = 0; i < Cifrel::segmentCount; ++i)
            EXPECT_EQ(At(image, cell.led(i).box.center()), ColorFromRef(onn)) << "led(" << i << ")";
        EXPECT_EQ(At(image, QRectF(cell.ledp().box).center()), ColorFromRef(onn));
        EXPECT_EQ(At(image, {55, 0}), QColor(Qt::black));   // ground in the top-right corner
        EXPECT_EQ(At(image, {28, 20}), QColor(Qt::black));  // inside the upper loop
    }
    cell.Valor(QStringLiteral("1"));
    const QImage one = cell.grab().toImage();
    EXPECT_EQ(At(one, cell.led(0).box.center()), QColor(0x40, 0, 0));
    EXPECT_EQ(At(one, cell.led(3).box.center()), QColor(0xC0, 0, 0));
}

// Bars are whole-pixel rectangles: at 1x, 2x or 1.5x every pixel away from the round point
// is exactly the ground, a lit or an unlit colour, never a blend.
TEST(Rendering, DigitBarsAreCrispAtAnyScale)
{
    Cifrel cell;
    cell.resize(37, 60);
    cell.Valor(QStringLiteral("2"));
    const QColor allowed[] = {Qt::black, ColorFromRef(cell.onColor()), ColorFromRef(cell.offColor())};
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QImage image = Render(cell, ratio);
        int blends = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF logical(x / ratio, y / ratio);
                if (QRectF(cell.ledp().box).adjusted(-1, -1, 1, 1).contains(logical)) continue;
                const QColor c = image.pixelColor(x, y);
                if (std::find(std::begin(allowed), std::end(allowed), c) == std::end(allowed)) ++blends;
            }
        }
        EXPECT_EQ(blends, 0) << "ratio " << ratio;
    }
}

TEST(Rendering, CharacterCellShowsXInItsColours)
{
    Letrel cell;
    cell.SetColor(0xFFC0C0, 0x404000);
    cell.Valor(QStringLiteral("x"));
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = Render(cell, ratio);
        for (int i = 0; i < Letrel::segmentCount; ++i) {
            const QPointF middle = (cell.led(i).from + cell.led(i).to) / 2;
            const bool lit = i >= 7 && i <= 10;
            EXPECT_EQ(At(image, middle), ColorFromRef(lit ? 0xFFC0C0 : 0x404000))
                << "led(" << i << ") at ratio " << ratio;
        }
        EXPECT_EQ(At(image, QRectF(cell.ledp().box).center()), ColorFromRef(0x404000));
        EXPECT_EQ(At(image, {0, 0}), QColor(Qt::black));
        EXPECT_EQ(At(image, {23, 35}), QColor(Qt::black));
    }
}

// A tick repaints only the cells whose look changed.
TEST(Rendering, ATickRepaintsOnlyChangedCells)
{
    Cifrax display;
    display.resize(111, 60);
    display.numLed(3);
    display.text(QStringLiteral("12"));
    display.Show();
    display.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display, patienceMilliseconds));

    PaintCounter counter;
    for (int i = 0; i < display.ledCount(); ++i) display.led(i)->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints.clear();

    display.text(QStringLiteral("12"));  // same colours, same looks: nothing to repaint
    display.Scroll();
    display.Tick();  // "12 " -> "   ": cells 0 and 1 change
    QApplication::processEvents();
    EXPECT_EQ(counter.paints[display.led(0)], 1);
    EXPECT_EQ(counter.paints[display.led(1)], 1);
    EXPECT_EQ(counter.paints[display.led(2)], 0);

    counter.paints.clear();
    display.Tick();  // "   " -> "  1": only cell 2 changes
    QApplication::processEvents();
    EXPECT_EQ(counter.paints[display.led(0)], 0);
    EXPECT_EQ(counter.paints[display.led(1)], 0);
    EXPECT_EQ(counter.paints[display.led(2)], 1);
}
