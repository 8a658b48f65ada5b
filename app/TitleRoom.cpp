// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TitleRoom.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// On Wayland, where the compositor leaves the title bar to the window (weston, GNOME), Qt
// draws it: the title in 14-pixel letters, centred across the whole bar, and cut where the
// icon begins on the left and where three 18-pixel buttons begin on the right (77 pixels
// from the edge, margins and spacing included). A centred title needs the wider side twice.
constexpr int qtTitleBarPixels = 14;
constexpr int qtTitleBarSide = 80;

bool QtDrawsTheTitleBar()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace

int TitleWidth(const QWidget& window)
{
    const QString title = window.windowTitle();
    if (QtDrawsTheTitleBar()) {
        // The bar places the title by its width in the application's font and draws it in
        // its own letters: room for the wider of the two, in bold to spare.
        const QFont placedIn = QGuiApplication::font();
        QFont drawnIn = placedIn;
        drawnIn.setPixelSize(qtTitleBarPixels);
        drawnIn.setBold(true);
        const int text =
            std::max(QFontMetrics(placedIn).horizontalAdvance(title), QFontMetrics(drawnIn).horizontalAdvance(title));
        return text + 2 * qtTitleBarSide;
    }
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon, the close box and the margins of a title bar take some six lines' height.
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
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

void WidenForTitle(QWidget& dialog)
{
    const int needed = TitleWidth(dialog);
    if (needed <= dialog.width()) return;
    const QPoint along((needed - dialog.width()) / 2, 0);
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->move(control->pos() + along);
    dialog.setFixedWidth(needed);
}
