// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CAboutDlg.h"

#include <QPixmap>

#include "app/WindowFlags.h"
#include "ui_CAboutDlg.h"

CAboutDlg::CAboutDlg(const QPixmap& picture, QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CAboutDlg>())
{
    ui->setupUi(this);
    setWindowFlags(boxFlags);
    ui->picture->setPixmap(picture);
    connect(ui->acceptButton, &QPushButton::clicked, this, &CAboutDlg::accept);
}

CAboutDlg::~CAboutDlg() = default;
