// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CFullScreen.h"

#include <utility>

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/CMachineView.h"

namespace {

// How long after leaving full screen the window keeps going back to its place.
constexpr qint64 settleMilliseconds = 1000;
// How long the window system is given to take the window out of full screen.
constexpr int leaveWaitMilliseconds = 500;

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
    leaving = false;
    placeBefore = window.geometry().topLeft();
    // The window lets go of its fixed size; the cabinet centres the machine on black.
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    bar.hide();
    scaleTo(view.FullScreenScale());
    window.showFullScreen();
}

// The window system is asked first, and the window is drawn at its own size only once it
// has left full screen: until then the window must not grow past the screen, and a Wayland
// compositor ends a client that does.
void CFullScreen::Leave()
{
    leaving = true;
    QWindow* handle = window.windowHandle();
    connect(handle, &QWindow::windowStateChanged, this, &CFullScreen::WhenLeft, Qt::UniqueConnection);
    window.showNormal();
    // A window system that never says (or said at once) is not waited for.
    QTimer::singleShot(leaveWaitMilliseconds, this, [this]() { WhenLeft(window.windowHandle()->windowState()); });
    if (!(handle->windowStates() & Qt::WindowFullScreen)) WhenLeft(handle->windowState());
}

void CFullScreen::WhenLeft(Qt::WindowState state)
{
    if (!leaving || (state & Qt::WindowFullScreen)) return;
    leaving = false;
    scaleTo(view.ChosenScale());
    bar.show();
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Window managers put a window that leaves full screen at the screen's corner, its
    // title bar off the screen: it goes back where it stood. The place is the client
    // area's, as the frame is not back yet to be measured.
    window.windowHandle()->setPosition(placeBefore);
    // The window manager may place it after that, as it takes the window back: for a
    // moment, the window keeps going back to its place.
    sinceLeft.start();
    // Qt 6.4's Wayland surface goes on showing what it showed in full screen (weston shows a
    // black window) whatever is drawn into it now: shown afresh, it shows the machine.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.hide();
        window.show();
    }
}

bool CFullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::Move && sinceLeft.isValid() &&
        sinceLeft.elapsed() <= settleMilliseconds && window.geometry().topLeft() != placeBefore)
        window.windowHandle()->setPosition(placeBefore);
    return QObject::eventFilter(watched, event);
}
