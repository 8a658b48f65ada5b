// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Letrax/LetraxExport.h"
#include "controls/Letrel/Letrel.h"
#include "controls/display/CLedDisplay.h"

// The text display: a row of character cells for messages and single characters. Every
// character, a point too, takes a cell of its own; "^89;" lights a chosen set of lines.
class LETRAX_EXPORT Letrax : public CLedDisplay {
    Q_OBJECT
public:
    explicit Letrax(QWidget* parent = nullptr);

    // Cell i of the row, 0 to ledCount() - 1.
    Letrel* led(int i) const { return static_cast<Letrel*>(Cell(i)); }

protected:
    QWidget* NewCell() override;
    void CellValor(int i, const QString& val) override;
    void CellCarac(int i, const QString& val) override;
    void CellSetColor(int i, int onn, int off) override;
    QString CellReads(QChar character) const override;
    QString CellReadsSegments(const QString& list) const override;
};
