// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TitleRoom.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

int TitleWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon, the close box and the margins of a title bar take some six lines' height.
    return metrics.horizontalAdvance(window.windowTitle()) + 6 * metrics.height();
}

void MakeRoomForTitle(QMessageBox& box)
{
    // The box lays itself out anew before it shows, from its grid: a spacer across the grid
    // holds it open.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
