// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CSpeed.h"

#include <QButtonGroup>

#include "app/TitleRoom.h"
#include "app/WindowFlags.h"
#include "ui_CSpeed.h"

CSpeed::CSpeed(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CSpeed>()), speedButtons(new QButtonGroup(this))
{
    ui->setupUi(this);
    setWindowFlags(boxFlags);
    WidenForTitle(*this);

    // The speed is the button's place among the radio buttons; the group box that stands
    // between "Muy Rápido" and "Extra Rápido" is not one of them.
    QAbstractButton* const buttons[] = {ui->slowButton, ui->normalButton, ui->fastButton, ui->veryFastButton,
                                        ui->extraFastButton};
    for (int i = 0; i < 5; ++i) speedButtons->addButton(buttons[i], i);

    connect(ui->okButton, &QPushButton::clicked, this, &CSpeed::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &CSpeed::reject);
}

CSpeed::~CSpeed() = default;

std::optional<int> CSpeed::Ask(int current, QWidget* parent)
{
    CSpeed dialog(parent);
    dialog.speedChoice = current;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.speedChoice;
}

void CSpeed::showEvent(QShowEvent* event)
{
    if (QAbstractButton* current = speedButtons->button(speedChoice)) current->setChecked(true);
    QDialog::showEvent(event);
}

void CSpeed::accept()
{
    if (speedButtons->checkedId() >= 0) speedChoice = speedButtons->checkedId();
    QDialog::accept();
}
