// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Cifrel/CifrelExport.h"
#include "controls/runtime/CCircleShape.h"
#include "controls/runtime/CRectangleShape.h"

#include <QString>
#include <QWidget>

#include <array>

// One seven-segment LED digit with its decimal point on a black ground. Every segment is
// always drawn, lit or dim, like a real LED digit that is dark where it is off.
class CIFREL_EXPORT Cifrel : public QWidget {
    Q_OBJECT
public:
    explicit Cifrel(QWidget* parent = nullptr);

    // Shows a digit "0" to "9"; "." adds the point to what the cell shows; anything else
    // blanks the cell. Clears any segment list.
    void Valor(const QString& val);
    // Lights exactly the segments of a segment list ("06": upper-left and middle bars);
    // the point stays off. An empty list returns the cell to its value.
    void Carac(const QString& val);
    // Lit and unlit colours, 0x00BBGGRR.
    void SetColor(int onn, int off);

    // The segment list the digit table gives for a value; empty for anything not in it.
    static QString DigitSegments(const QString& value);
    // The digit a segment list draws, for reading a cell aloud; empty when it draws none.
    static QString DigitDrawnBy(const QString& list);

    static constexpr int segmentCount = 7;

    const CRectangleShape& led(int i) const { return segments.at(i); }
    const CCircleShape& ledp() const { return point; }
    const QString& shownValue() const { return state.shownValue; }
    const QString& customSegments() const { return state.customSegments; }
    int onColor() const { return state.onColor; }
    int offColor() const { return state.offColor; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Repaint();
    void PlaceShapes();

    std::array<CRectangleShape, segmentCount> segments;
    CCircleShape point;
    // Which segments are lit; the design look is a lit 8.
    std::array<bool, segmentCount> lit{true, true, true, true, true, true, true};
    // Whether the colours follow the state yet; a new cell keeps its design look until then.
    bool followsState = false;
    struct {
        QString shownValue;
        QString customSegments;
        int onColor = 0xC0FFC0;
        int offColor = 0x004000;
    } state;
};
