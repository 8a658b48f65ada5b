// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

class CMachine;
class CValuesKeeper;

// "Contadores": the machine's meters, as an operator reads them. The lifetime figures the
// values file keeps, this run's COBROS and GASTOS, where the file is and whether saving it
// works. It only reads: nothing here can change a counter. It stays open beside the machine
// and follows it.
class CMetersWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over `parent`, reading the machine and where its values are kept.
    CMetersWindow(QWidget* parent, const CMachine& machine, const CValuesKeeper& values);

    // Reads the figures again from the machine.
    void Refresh();

    // The figure shown for a row, by its object name ("plays", "played", "paid", "return",
    // "bank", "bonus", "megapot", "runPaid", "runPlayed", "file", "saving").
    QString Figure(const char* name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const CMachine& machine;
    const CValuesKeeper& values;
    QTimer refresh;
};
