// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CFullScreen.h"

#include <utility>

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include "app/CMachineView.h"

namespace {

// How long after leaving full screen the window keeps going back to its place.
constexpr qint64 settleMilliseconds = 1000;

}  // namespace

CFullScreen::CFullScreen(QWidget& window, CMachineView& view, QWidget& bar, QAction& action,
                         std::function<void(qreal)> scaleTo)
    : window(window), view(view), bar(bar), action(action), scaleTo(std::move(scaleTo))
{
    window.installEventFilter(this);
}

void CFullScreen::Toggle()
{
    view.SetFullScreen(!view.FullScreen());
    action.setChecked(view.FullScreen());
    if (view.FullScreen())
        Enter();
    else
        Leave();
}

void CFullScreen::Enter()
{
    placeBefore = window.geometry().topLeft();
    // The window lets go of its fixed size; the cabinet centres the machine on black.
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    bar.hide();
    scaleTo(view.FullScreenScale());
    window.showFullScreen();
}

void CFullScreen::Leave()
{
    window.showNormal();
    bar.show();
    scaleTo(view.ChosenScale());
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Window managers put a window that leaves full screen at the screen's corner, its
    // title bar off the screen: it goes back where it stood. The place is the client
    // area's, as the frame is not back yet to be measured.
    window.windowHandle()->setPosition(placeBefore);
    // The window manager may place it after that, as it takes the window back: for a
    // moment, the window keeps going back to its place.
    sinceLeft.start();
}

bool CFullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::Move && sinceLeft.isValid() &&
        sinceLeft.elapsed() <= settleMilliseconds && window.geometry().topLeft() != placeBefore)
        window.windowHandle()->setPosition(placeBefore);
    return QObject::eventFilter(watched, event);
}
