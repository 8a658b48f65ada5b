// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/LightsArt.h"

#include "resources/ArtFont.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The bulbs of the cabinet light in this order, again and again.
const QColor bulbColours[] = {QColor(0xff, 0x30, 0x30), QColor(0xff, 0xd2, 0x00), QColor(0x30, 0xd0, 0x40),
                              QColor(0x40, 0x80, 0xff)};

// Fits as many whole pitches as the span allows and centres the row, so both ends keep the same
// gap. From 2 to 298 with a pitch of 10.5 there are 28 bulbs, the first at 8.25 and the last at
// 291.75. A span shorter than one pitch draws none; the pitch must be above zero.
void PaintBulbRow(QPainter& painter, qreal left, qreal right, qreal y, qreal radius, qreal pitch)
{
    const int count = int((right - left) / pitch);
    const qreal start = left + ((right - left) - (count - 1) * pitch) / 2;
    // The colours start afresh at the left of each row, so the banner's two rows, equal in span,
    // show the same colour above and below.
    for (int i = 0; i < count; ++i) PaintBulb(painter, QPointF(start + i * pitch, y), radius, bulbColours[i % 4]);
}

}  // namespace

// Leaves antialiasing to its caller and its own pen and brush set on the painter. The gradient is
// centred up and left of the middle; the far edge lies about 1.42 radii from there, past the
// gradient's 1.3, and so takes the darkest colour.
void PaintBulb(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour)
{
    QRadialGradient glow(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    glow.setColorAt(0.0, colour.lighter(160));
    glow.setColorAt(0.55, colour);
    glow.setColorAt(1.0, colour.darker(200));
    painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a, 200), qMax(0.6, radius * 0.18)));
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(centre - QPointF(radius * 0.35, radius * 0.35), radius * 0.28, radius * 0.22);
}

// The measures are fixed for a 38 x 38 field, so another size needs a scaled painter. The black
// fill covers whatever the field held before, which lets one state be painted over the other.
void PaintLamp(QPainter& painter, bool on)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, 38, 38), Qt::black);
    const QPointF centre(19, 19);

    // Chrome rim, lit from the top left.
    QRadialGradient rim(QPointF(13, 13), 22);
    rim.setColorAt(0.0, QColor(0xe8, 0xe8, 0xe8));
    rim.setColorAt(1.0, QColor(0x50, 0x50, 0x50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(centre, 17.5, 17.5);

    const QColor face = on ? QColor(0x20, 0xd0, 0x30) : QColor(0xe0, 0x10, 0x10);
    QRadialGradient glass(QPointF(15, 15), 17);
    glass.setColorAt(0.0, face.lighter(170));
    glass.setColorAt(0.45, face);
    glass.setColorAt(1.0, face.darker(260));
    painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1.2));
    painter.setBrush(glass);
    // With half its pen the glass reaches 14.6 from the centre, which leaves a ring of the 17.5
    // rim 2.9 wide in view.
    painter.drawEllipse(centre, 14, 14);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(13.5, 12.5), 4.2, 3.0);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QPointF(24.5, 26), 3.0, 2.0);
}

void PaintSeparator(QPainter& painter, qreal width, qreal height)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x70, 0x60, 0x30), 1));
    painter.setBrush(QColor(0x16, 0x10, 0x14));
    // The half pixel inset puts the 1 wide pen exactly on the outermost pixels instead of across
    // their edges.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), height / 2, height / 2);
    // The row keeps clear of the rounded ends, and bulbs 0.6 of the height across at a pitch of
    // 0.92 never touch.
    PaintBulbRow(painter, height / 2, width - height / 2, height / 2, height * 0.3, height * 0.92);
}

void PaintBanner(QPainter& painter, qreal width, qreal height)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, width, height), QColor(0x16, 0x06, 0x0c));

    const qreal bulbRadius = 3;
    const qreal rowHeight = 9;
    PaintBulbRow(painter, 2, width - 2, rowHeight / 2, bulbRadius, 10.5);
    PaintBulbRow(painter, 2, width - 2, height - rowHeight / 2, bulbRadius, 10.5);

    // The band between the rows of bulbs, edged in gold.
    const QRectF band(0, rowHeight, width, height - 2 * rowHeight);
    painter.fillRect(band, QColor(0x5a, 0x05, 0x12));
    painter.fillRect(QRectF(0, band.top(), width, 1), QColor(0xe0, 0xb0, 0x20));
    painter.fillRect(QRectF(0, band.bottom() - 1, width, 1), QColor(0xe0, 0xb0, 0x20));

    // The lettering follows the banner's height: at 40 the band is 22 high and the font 20 pixels.
    const QFont font = ArtFont(band.height() - 2);
    const QString title = QStringLiteral("MIRVO SLOT");
    const QFontMetricsF metrics(font);
    // The title is all capitals, so half the capital height below the band's middle centres it;
    // there are no descenders to allow for.
    const qreal baseline = band.center().y() + (metrics.capHeight()) / 2;
    for (int half = 0; half < 2; ++half) {
        // The title stands once in the middle of each half: for a width of 400 at 100 and at 300.
        const qreal centreX = width * (1 + 2 * half) / 4;
        QPainterPath text;
        text.addText(centreX - metrics.horizontalAdvance(title) / 2, baseline, font, title);
        // A wider dark outline, moved down and right, goes first and becomes the shadow.
        painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(text.translated(0.8, 0.8));
        painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(0xff, 0xd2, 0x00));
        painter.drawPath(text);
        // Filling once more without a pen covers the inner half of the red stroke, so the outline
        // does not thin the letters and only its outer 0.8 remains.
        painter.setPen(Qt::NoPen);
        painter.drawPath(text);
    }
    PaintBulb(painter, QPointF(width / 2, band.center().y()), 4, QColor(0xff, 0xd2, 0x00));
}

void PaintPayLineMarker(QPainter& painter, qreal width, qreal height, bool lit)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, width, height), QColor(0x16, 0x10, 0x14));

    // The glass, lit from the top left and brightest at the pay line's height: red like an
    // unlit lamp of the megapot, gold like the pay panel's figures when it shines.
    const QRectF glass(0.9, 1.2, width - 1.8, height - 2.4);
    const QColor face = lit ? QColor(0xff, 0xd2, 0x00) : QColor(0xd0, 0x10, 0x10);
    QLinearGradient along(glass.topLeft(), glass.bottomLeft());
    // Both ends use the same shade, so the glass looks evenly round about the bright middle stop.
    along.setColorAt(0.0, face.darker(lit ? 125 : 160));
    along.setColorAt(0.5, lit ? QColor(0xff, 0xf0, 0x90) : face.lighter(130));
    along.setColorAt(1.0, face.darker(lit ? 125 : 160));
    painter.setPen(QPen(QColor(0xb8, 0x86, 0x0b), 0.6));  // the pay panel's gold frame
    painter.setBrush(along);
    // A corner radius of half the width turns the two ends into half circles as long as the glass
    // is taller than wide.
    painter.drawRoundedRect(glass, glass.width() / 2, glass.width() / 2);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, lit ? 230 : 150));
    painter.drawRoundedRect(
        QRectF(glass.left() + glass.width() * 0.15, glass.top() + 4, glass.width() * 0.35, glass.height() * 0.2), 1, 1);
}
