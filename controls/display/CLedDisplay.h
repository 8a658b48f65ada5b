// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/display/CDisplayTraits.h"
#include "controls/display/displayExport.h"
#include "controls/runtime/CTimerControl.h"

#include <QString>
#include <QWidget>

#include <vector>

// A row of LED cells that shows a short text at once (Show) or with a timed effect:
// scrolling through the row (Scroll), flying in character by character (Appear) or settling
// out of random characters (Rand). Every method returns 0. The numeric and the text display
// are this body over their own cell type.
class DISPLAY_EXPORT CLedDisplay : public QWidget {
    Q_OBJECT
public:
    ~CLedDisplay() override;

    // Number of cells; 0 or less is ignored.
    short numLed(short val);
    // The text to show by the next Show, Scroll, Appear or Rand; shows nothing yet.
    short text(const QString& val);
    // Effect steps per second; 0 freezes a running effect (a negative value does the same).
    short Speed(short val);
    short Show();
    short Scroll();
    short Appear();
    short Rand();
    // A colour scheme by its first letter: R red, G green, B blue, anything else black.
    short Color(const QString& col);

    // One step of the running effect: what each tick of Timer1 does.
    void Tick();

    int ledCount() const { return static_cast<int>(cells.size()); }
    const CTimerControl& Timer1() const { return timer; }
    short cellCount() const { return state.cellCount; }
    const QString& storedText() const { return state.storedText; }
    short step() const { return state.step; }
    short appearCount() const { return state.appearCount; }
    const QString& mode() const { return state.mode; }
    const QString& randomText() const { return state.randomText; }
    const QString& colorName() const { return state.colorName; }

    // What the row shows, as a person reads it: the text it was last told to show, laid out
    // as it shows it (cut to the cells by Show, Appear and Rand, whole by Scroll), with what
    // the cells cannot draw left blank, spaces closed up and the ends trimmed. "  0.000000" on
    // five digit cells reads "0.00". Empty before the first Show or effect.
    QString shownText() const;

    QSize sizeHint() const override;

    // Draws every cell `scale` times its design size, for a window drawn larger or smaller
    // (1 is the design size). Cells that follow the control's height need no call: resizing
    // the control scales them.
    void SetCellScale(qreal scale);

protected:
    CLedDisplay(const CDisplayTraits& traits, QWidget* parent);

    // Derived constructors call this once: it creates cell 0 at its design place.
    void CreateFirstCell();
    QWidget* Cell(int i) const { return cells[static_cast<std::size_t>(i)]; }

    // The cell type's part: create a cell, and the three calls a cell answers.
    virtual QWidget* NewCell() = 0;
    virtual void CellValor(int i, const QString& val) = 0;
    virtual void CellCarac(int i, const QString& val) = 0;
    virtual void CellSetColor(int i, int onn, int off) = 0;
    // What a cell reads as: given a character, that character or " " when it draws none;
    // given a segment list, the character those segments draw, or "" when none.
    virtual QString CellReads(QChar character) const = 0;
    virtual QString CellReadsSegments(const QString& list) const = 0;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One cell of a Show: a character (a point folded into it on a digit cell), or a group
    // lighting a segment list.
    struct ShownCell {
        QString character = QStringLiteral(" ");
        bool point = false;
        bool group = false;
        QString segments;
    };
    std::vector<ShownCell> ShowLayout() const;
    // Tells assistive technology when what the row reads as has changed.
    void Presented();

    void Layout();
    void PlaceCells();
    void ShowText();
    void ScrollStep();
    void AppearStep();
    void RandStep();
    void WriteCell(int i, const QString& character);
    QChar DrawFrom(const QString& set) const;

    CDisplayTraits traits;
    std::vector<QWidget*> cells;
    CTimerControl timer;
    bool placed = false;  // whether Layout has set the cells side by side
    QString presented;    // what assistive technology was last told the row reads
    struct {
        short cellCount = 0;
        QString storedText;
        short step = 0;
        short appearCount = 0;
        QString mode;
        QString randomText;
        QString colorName;
    } state;
};
