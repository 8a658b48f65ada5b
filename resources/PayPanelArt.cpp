// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PayPanelArt.h"

#include "resources/ArtFont.h"
#include "resources/SymbolArt.h"
#include "resources/SymbolDrawings.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace {

// Lays out a panel of fixed size from two tables, one row of symbols and a label for each entry.
// The panel is painted whole each time: ground and frame, the upper table, a dividing bar, then
// the base table, where one label may be lit. The positions form a chain of constants, each block
// starting where the one above ends, so a change to a table or a pitch has to be carried through
// them.
struct PayRow {
    const char* label;
    const char* drawing;
    int count;  // symbols shown
};

const PayRow upperRows[] = {
    {"80.00", upperDrawing[BlueDollar], 3},  {"40.00", upperDrawing[RedDollar], 3},
    {"20.00", upperDrawing[GreenDollar], 3}, {"4.00", upperDrawing[Tree], 3},
    {"4.00", upperDrawing[Pouch], 3},        {"LUCK", upperDrawing[Luck], 3},
    {"SPOT", upperDrawing[Spot], 3},
};

// The order here is the numbering litRow uses, so a row put in or moved shifts the lit label.
const PayRow baseRows[] = {
    {"80.00", baseDrawing[BlueBar], 3},   {"40.00", baseDrawing[RedBar], 3},  {"20.00", baseDrawing[GreenBar], 3},
    {"8.00", baseDrawing[Watermelon], 3}, {"4.00", baseDrawing[Cherries], 3}, {"2.40", baseDrawing[Grapes], 3},
    {"1.60", baseDrawing[Plum], 3},       {"0.80", baseDrawing[Orange], 3},   {"BONUS", baseDrawing[Bell], 1},
};

constexpr qreal panelWidth = 153;
constexpr qreal panelHeight = 417;
constexpr qreal upperTop = 6;
constexpr qreal upperPitch = 24;
// The 7 is the number of entries in upperRows and must change with it. The bar then starts at 6 +
// 168 + 3 = 177.
constexpr qreal barTop = upperTop + 7 * upperPitch + 3;
constexpr qreal barHeight = 6;
constexpr qreal baseTop = barTop + barHeight + 4;
// Nine base rows take 220.5 from 187 down to 407.5, which still lies inside the frame of the 417
// high panel.
constexpr qreal basePitch = 24.5;
constexpr qreal symbolSize = 22;     // height of a small symbol
constexpr qreal symbolSpacing = 31;  // centre to centre
constexpr qreal firstSymbolX = 20;
constexpr qreal labelRight = panelWidth - 6;

const QColor labelYellow(0xff, 0xd2, 0x00);
const QColor labelRed(0xff, 0x20, 0x20);

void PaintRow(QPainter& painter, const PayRow& row, qreal top, qreal pitch, bool lit)
{
    const qreal middle = top + pitch / 2;
    for (int i = 0; i < row.count; ++i)
        PaintDrawingTight(painter, row.drawing, QPointF(firstSymbolX + i * symbolSpacing, middle), symbolSize);
    painter.setFont(ArtFont(14));
    painter.setPen(lit ? labelRed : labelYellow);
    // The label may begin half a spacing after the last symbol: at 97.5 behind three symbols, at
    // 35.5 behind one, which gives the longer word its room.
    const qreal labelLeft = firstSymbolX + (row.count - 0.5) * symbolSpacing;
    const QRectF labelBox(labelLeft, top, labelRight - labelLeft, pitch);
    painter.drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(row.label));
}

}  // namespace

void PaintPayPanel(QPainter& painter, int litRow)
{
    painter.fillRect(QRectF(0, 0, panelWidth, panelHeight), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A thin gold frame, as round the printed glass of a cabinet.
    painter.setPen(QPen(QColor(0xb8, 0x86, 0x0b), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.25, 1.25, panelWidth - 2.5, panelHeight - 2.5), 4, 4);

    int index = 0;
    // Upper rows are never lit; litRow counts base rows alone.
    for (const PayRow& row : upperRows) PaintRow(painter, row, upperTop + upperPitch * index++, upperPitch, false);

    const QRectF bar(4, barTop, panelWidth - 8, barHeight);
    painter.fillRect(bar, QColor(0xd0, 0x02, 0x1b));
    painter.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 1.5), QColor(0xff, 0x6a, 0x6a));

    index = 0;
    for (const PayRow& row : baseRows) {
        // A litRow outside 0 to 8 matches no index and leaves all labels yellow.
        PaintRow(painter, row, baseTop + basePitch * index, basePitch, index == litRow);
        ++index;
    }
}
