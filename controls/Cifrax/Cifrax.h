// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Cifrax/CifraxExport.h"
#include "controls/Cifrel/Cifrel.h"
#include "controls/display/CLedDisplay.h"

// The numeric display: a row of seven-segment digit cells for meters such as "  0.00".
// A "." joins the digit before it, and "^06;" lights a chosen set of segments in one cell.
class CIFRAX_EXPORT Cifrax : public CLedDisplay {
    Q_OBJECT
public:
    explicit Cifrax(QWidget* parent = nullptr);

    // Cell i of the row, 0 to ledCount() - 1.
    Cifrel* led(int i) const { return static_cast<Cifrel*>(Cell(i)); }

protected:
    QWidget* NewCell() override;
    void CellValor(int i, const QString& val) override;
    void CellCarac(int i, const QString& val) override;
    void CellSetColor(int i, int onn, int off) override;
    QString CellReads(QChar character) const override;
    QString CellReadsSegments(const QString& list) const override;
};
