// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Letrel/Letrel.h"

#include "controls/runtime/SegmentList.h"

#include <QPainter>

namespace {

// Letters are lower-case only; "8" and "A" in a list name the lower-left and upper-right
// diagonals, "9" and "7" the other two, "B" the centre stroke.
struct CharacterEntry {
    char16_t value;
    const char* segments;
};
constexpr CharacterEntry characterTable[] = {
    {u'0', "0123458A"}, {u'1', "A34"},   {u'2', "12456"},   {u'3', "23456"},       {u'4', "0346"},   {u'5', "02356"},
    {u'6', "012356"},   {u'7', "543"},   {u'8', "0123456"}, {u'9', "023456"},      {u'a', "013456"}, {u'b', "01236"},
    {u'c', "0125"},     {u'd', "12346"}, {u'e', "01265"},   {u'f', "0156"},        {u'g', "01235"},  {u'h', "01634"},
    {u'i', "34"},       {u'j', "1234"},  {u'k', "017A"},    {u'l', "012"},         {u'm', "0134A9"}, {u'n', "013497"},
    {u'o', "012345"},   {u'p', "01456"}, {u'q', "0123457"}, {u'r', "014567"},      {u's', "06325"},  {u't', "0126"},
    {u'u', "01234"},    {u'v', "018A"},  {u'w', "017834"},  {u'x', "789A"},        {u'y', "A98"},    {u'z', "5A82"},
    {u'-', "6"},        {u'?', "0548"},  {u'*', "6789A"},   {u'/', "8A"},          {u'\\', "97"},    {u'_', "2"},
    {u'(', "0125"},     {u')', "5432"},  {u'+', "6B"},      {u'&', "0123456789A"},
};

// Signs that a line list draws although no character of the table shows them.
constexpr CharacterEntry drawnSigns[] = {{u'>', "89"}, {u'<', "7A"}};

// End points in twips, 15 to a pixel.
struct LinePlace {
    int x1, y1, x2, y2;
};
constexpr LinePlace linePlaces[Letrel::segmentCount] = {
    {60, 105, 60, 240},    // upper-left vertical
    {60, 285, 60, 420},    // lower-left vertical
    {105, 465, 240, 465},  // bottom bar
    {285, 285, 285, 420},  // lower-right vertical
    {285, 105, 285, 240},  // upper-right vertical
    {105, 60, 240, 60},    // top bar
    {240, 270, 105, 270},  // middle bar
    {195, 330, 285, 465},  // lower-right diagonal
    {150, 330, 60, 465},   // lower-left diagonal
    {60, 60, 150, 195},    // upper-left diagonal
    {285, 60, 195, 195},   // upper-right diagonal
    {180, 180, 180, 390},  // centre vertical
};
constexpr int twipsPerPixel = 15;
constexpr qreal lineWidth = 3;
constexpr int litAtDesign = 0xC0FFC0;

// A twip position names a pixel; the line runs through that pixel's centre, so a 3-pixel
// line covers exactly that pixel and one on each side.
QPointF PixelCentre(int x, int y)
{
    return QPointF(x / twipsPerPixel + 0.5, y / twipsPerPixel + 0.5);
}

}  // namespace

Letrel::Letrel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < segmentCount; ++i) {
        const LinePlace& place = linePlaces[i];
        segments[i].from = PixelCentre(place.x1, place.y1);
        segments[i].to = PixelCentre(place.x2, place.y2);
        segments[i].width = lineWidth;
        segments[i].color = litAtDesign;
    }
    // Box at 135, 390 twips, 105 x 120 twips.
    point.box = QRect(135 / twipsPerPixel, 390 / twipsPerPixel, 105 / twipsPerPixel, 120 / twipsPerPixel);
    point.color = litAtDesign;
    resize(360 / twipsPerPixel, 540 / twipsPerPixel);
}

QSize Letrel::sizeHint() const
{
    return QSize(360 / twipsPerPixel, 540 / twipsPerPixel);
}

QString Letrel::CharacterSegments(const QString& value)
{
    if (value.size() == 1) {
        for (const CharacterEntry& entry : characterTable) {
            if (value.front().unicode() == entry.value) return QString::fromLatin1(entry.segments);
        }
    }
    return {};
}

QString Letrel::CharacterDrawnBy(const QString& list)
{
    const unsigned lit = SegmentSet(list, segmentCount);
    if (lit == 0) return {};
    auto find = [lit](const auto& entries) -> QString {
        for (const CharacterEntry& entry : entries) {
            if (SegmentSet(QString::fromLatin1(entry.segments), segmentCount) == lit)
                return QString(QChar(entry.value));
        }
        return {};
    };
    const QString character = find(characterTable);
    return character.isEmpty() ? find(drawnSigns) : character;
}

void Letrel::Valor(const QString& val)
{
    // A row rewrites all its cells at every step of an effect, mostly with what they show.
    if (followsState && state.customSegments.isEmpty() && val == state.shownValue) return;
    state.customSegments.clear();
    state.shownValue = val;
    Repaint();
}

void Letrel::Carac(const QString& val)
{
    state.customSegments = val;
    Repaint();
}

void Letrel::SetColor(int onn, int off)
{
    state.onColor = onn;
    state.offColor = off;
    Repaint();
}

void Letrel::Repaint()
{
    QString list;
    QString pointValue;
    if (!state.customSegments.isEmpty()) {
        list = state.customSegments;
    } else {
        pointValue = state.shownValue;
        list = CharacterSegments(state.shownValue);
    }

    // A character cell gives a point a cell of its own: every line goes dark first.
    std::array<int, segmentCount> colors;
    colors.fill(state.offColor);
    for (QChar c : list) {
        const int segment = SegmentNamedBy(c);
        if (segment >= 0 && segment < segmentCount) colors[segment] = state.onColor;
    }

    bool changed = false;
    for (int i = 0; i < segmentCount; ++i) changed |= segments[i].SetColor(colors[i]);
    changed |= point.SetColor(pointValue == QLatin1String(".") ? state.onColor : state.offColor);
    followsState = true;
    if (changed) update();
}

void Letrel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A cell drawn larger than its design draws the same lines larger, as vectors.
    const qreal scale = width() / (360.0 / twipsPerPixel);
    if (scale > 0 && scale != 1.0) painter.scale(scale, scale);
    // Lines cross near their ends: dim ones go first so a lit line is never cut by them.
    for (const CLineShape& segment : segments) {
        if (segment.color != state.onColor) segment.Paint(painter);
    }
    for (const CLineShape& segment : segments) {
        if (segment.color == state.onColor) segment.Paint(painter);
    }
    point.Paint(painter);
}
