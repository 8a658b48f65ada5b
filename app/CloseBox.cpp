// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CloseBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

// The box is returned without a parent, so the caller must give it one, while the Escape shortcut
// belongs to the window and works wherever the focus is in it.
QDialogButtonBox* MakeCloseBox(QWidget& window, const QString& close)
{
    auto* box = new QDialogButtonBox;
    QObject::connect(box->addButton(close, QDialogButtonBox::RejectRole), &QPushButton::clicked, &window,
                     &QWidget::close);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window), &QShortcut::activated, &window,
                     &QWidget::close);
    return box;
}
