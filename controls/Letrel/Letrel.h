// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Letrel/LetrelExport.h"
#include "controls/runtime/CCircleShape.h"
#include "controls/runtime/CLineShape.h"

#include <QString>
#include <QWidget>

#include <array>

// One alphanumeric LED character: the seven bars of a digit, four diagonals and a centre
// stroke, each a 3-pixel line, and a round point, all lit or dim on a black ground. Its
// geometry is fixed (24 x 36 pixels); a smaller frame cuts it off.
class LETREL_EXPORT Letrel : public QWidget {
    Q_OBJECT
public:
    explicit Letrel(QWidget* parent = nullptr);

    // Shows a lower-case letter, a digit or one of the signs of the character table;
    // "." shows the point alone; anything else blanks the cell. Clears any segment list.
    void Valor(const QString& val);
    // Lights exactly the lines of a segment list ("89": the two left diagonals).
    void Carac(const QString& val);
    // Lit and unlit colours, 0x00BBGGRR.
    void SetColor(int onn, int off);

    // The segment list the character table gives for a value; empty for anything not in it.
    static QString CharacterSegments(const QString& value);
    // The character a line list draws, for reading a cell aloud: one of the table's, or a
    // sign the table has no entry for but a list draws (">" from the two left diagonals).
    // Empty when the lines draw nothing one can name.
    static QString CharacterDrawnBy(const QString& list);

    static constexpr int segmentCount = 12;

    const CLineShape& led(int i) const { return segments.at(i); }
    const CCircleShape& ledp() const { return point; }
    const QString& shownValue() const { return state.shownValue; }
    const QString& customSegments() const { return state.customSegments; }
    int onColor() const { return state.onColor; }
    int offColor() const { return state.offColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Repaint();

    std::array<CLineShape, segmentCount> segments;
    CCircleShape point;
    // Whether the colours follow the state yet; a new cell keeps its design look until then.
    bool followsState = false;
    struct {
        QString shownValue;
        QString customSegments;
        int onColor = 0xC0FFC0;
        int offColor = 0x004000;
    } state;
};
