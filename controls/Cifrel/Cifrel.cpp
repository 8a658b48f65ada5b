// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Cifrel/Cifrel.h"

#include "controls/runtime/SegmentList.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {

// The lists for "0" and "1" name the character cell's diagonals too ("8", "A"); a digit
// cell has no such segments and skips them.
struct DigitEntry {
    char16_t value;
    const char* segments;
};
constexpr DigitEntry digitTable[] = {
    {u'0', "0123458A"}, {u'1', "A34"},    {u'2', "12456"}, {u'3', "23456"},   {u'4', "0346"},
    {u'5', "02356"},    {u'6', "012356"}, {u'7', "543"},   {u'8', "0123456"}, {u'9', "023456"},
};

// The cell's proportions in twips: bars and point are placed as fractions of these.
constexpr float designWidth = 840.0f;
constexpr float designHeight = 1305.0f;

// left, top, width, height of each bar, in design units of the cell's width and height.
struct BarPlace {
    float left, top, width, height;
};
constexpr BarPlace barPlaces[Cifrel::segmentCount] = {
    {0, 90, 105, 465},      // upper-left
    {0, 585, 105, 465},     // lower-left
    {135, 1035, 465, 105},  // bottom
    {630, 585, 105, 465},   // lower-right
    {630, 90, 105, 465},    // upper-right
    {135, 0, 465, 105},     // top
    {135, 540, 465, 105},   // middle
};
constexpr float pointWidth = 105;
constexpr float pointHeight = 105;
constexpr int litAtDesign = 0xC0FFC0;

int Pixel(float value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

Cifrel::Cifrel(QWidget* parent) : QWidget(parent)
{
    // The cell paints every pixel of itself, so a change repaints only the cell.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Until told anything the cell shows its design look: a fully lit 8 with its point.
    for (CRectangleShape& segment : segments) segment.color = litAtDesign;
    point.color = litAtDesign;
    resize(56, 87);
    PlaceShapes();
}

QSize Cifrel::sizeHint() const
{
    return QSize(56, 87);
}

QString Cifrel::DigitSegments(const QString& value)
{
    if (value.size() == 1) {
        for (const DigitEntry& entry : digitTable) {
            if (value.front().unicode() == entry.value) return QString::fromLatin1(entry.segments);
        }
    }
    return {};
}

QString Cifrel::DigitDrawnBy(const QString& list)
{
    const unsigned lit = SegmentSet(list, segmentCount);
    if (lit == 0) return {};
    for (const DigitEntry& entry : digitTable) {
        if (SegmentSet(QString::fromLatin1(entry.segments), segmentCount) == lit) return QString(QChar(entry.value));
    }
    return {};
}

void Cifrel::Valor(const QString& val)
{
    // A row rewrites all its cells at every step of an effect, mostly with what they show.
    if (followsState && state.customSegments.isEmpty() && val == state.shownValue) return;
    state.customSegments.clear();
    state.shownValue = val;
    Repaint();
}

void Cifrel::Carac(const QString& val)
{
    state.customSegments = val;
    Repaint();
}

void Cifrel::SetColor(int onn, int off)
{
    state.onColor = onn;
    state.offColor = off;
    Repaint();
}

void Cifrel::Repaint()
{
    QString list;
    QString pointValue;
    if (!state.customSegments.isEmpty()) {
        list = state.customSegments;
    } else {
        pointValue = state.shownValue;
        list = DigitSegments(state.shownValue);
    }
    const bool pointOnly = pointValue == QLatin1String(".");

    // A point keeps the digit standing: which segments are lit stays as it was, so a new
    // colour pair recolours that digit too instead of leaving it in the old colours.
    if (!pointOnly) lit.fill(false);
    for (QChar c : list) {
        const int segment = SegmentNamedBy(c);
        if (segment >= 0 && segment < segmentCount) lit[static_cast<std::size_t>(segment)] = true;
    }

    // Only a real change of colour repaints the cell.
    bool changed = false;
    for (int i = 0; i < segmentCount; ++i) changed |= segments[i].SetColor(lit[i] ? state.onColor : state.offColor);
    changed |= point.SetColor(pointOnly ? state.onColor : state.offColor);
    followsState = true;
    if (changed) update();
}

void Cifrel::PlaceShapes()
{
    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    // Edges are rounded to whole pixels so bars never blur and never overlap.
    for (int i = 0; i < segmentCount; ++i) {
        const BarPlace& place = barPlaces[i];
        const float left = w / designWidth * place.left;
        const float top = h / designHeight * place.top;
        const int x = Pixel(left);
        const int y = Pixel(top);
        segments[i].box = QRect(x, y, Pixel(left + w / designWidth * place.width) - x,
                                Pixel(top + h / designHeight * place.height) - y);
    }
    // The point sits flush with the right and bottom edges.
    const int pw = Pixel(w / designWidth * pointWidth);
    const int ph = Pixel(h / designHeight * pointHeight);
    point.box = QRect(width() - pw, height() - ph, pw, ph);
}

void Cifrel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceShapes();
}

void Cifrel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    for (const CRectangleShape& segment : segments) segment.Paint(painter);
    point.Paint(painter);
}
