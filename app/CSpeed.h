// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <memory>
#include <optional>

class QButtonGroup;
namespace Ui {
class CSpeed;
}

// "Configuración Velocidad": the player picks how fast the reels turn, from "Lento" (0) to
// "Extra Rápido" (4). The caller puts the current speed in speedChoice before running the
// dialog and reads it back afterwards; only "OK" changes it.
class CSpeed : public QDialog {
    Q_OBJECT

public:
    explicit CSpeed(QWidget* parent = nullptr);
    ~CSpeed() override;

    int speedChoice = 0;  // index of the selected speed button

    // Asks on top of parent, opening on the current speed: the speed chosen with "OK", or none.
    static std::optional<int> Ask(int current, QWidget* parent);

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CSpeed> ui;
    QButtonGroup* speedButtons;
};
