// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CFullScreen.h"

#include <utility>

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/CMachineView.h"
#include "app/CWindowPlacement.h"

namespace {

// How long the window system is given to take the window out of full screen.
constexpr int leaveWaitMilliseconds = 500;

}  // namespace

CFullScreen::CFullScreen(QWidget& window, CMachineView& view, CWindowPlacement& placement, QWidget& bar,
                         QAction& action, std::function<void(qreal)> scaleTo)
    : window(window),
      view(view),
      placement(placement),
      bar(bar),
      action(action),
      scaleTo(std::move(scaleTo)),
      placesItself(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{}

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
    // Asked again before the window was back in its window, or back in its place, it goes
    // back to the size and place it left the first time: it has stood nowhere else since.
    if (!leaving && !placement.Holding()) {
        placeBefore = window.geometry().topLeft();
        sizeBefore = window.size();
        scaleBefore = view.Scale();
        choiceBefore = view.SizeChoice();
    }
    leaving = false;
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
    // An X11 window manager frames the window it takes out of full screen by the size hints it
    // has then, and frames it so for good: told the fixed size only after, it would give it a
    // resizable window's frame (a handle, a thicker edge). Its size is fixed beforehand where it
    // is known, so the frame comes back as it was.
    if (placesItself && view.SizeChoice() == choiceBefore) {
        handle->setMinimumSize(sizeBefore);
        handle->setMaximumSize(sizeBefore);
    }
    window.showNormal();
    // A window system that never says (or said at once) is not waited for.
    QTimer::singleShot(leaveWaitMilliseconds, this, [this]() { WhenLeft(window.windowHandle()->windowState()); });
    if (!(handle->windowStates() & Qt::WindowFullScreen)) WhenLeft(handle->windowState());
}

void CFullScreen::WhenLeft(Qt::WindowState state)
{
    if (!leaving || (state & Qt::WindowFullScreen)) return;
    leaving = false;
    // The size it left, not one fitted now: until the frame is back, a fitted size would not
    // count it.
    scaleTo(view.SizeChoice() == choiceBefore ? scaleBefore : view.ChosenScale());
    bar.show();
    // The fixed size first (a size chosen meanwhile is known only now), then the size and the
    // place at once: a size asked for alone would carry the place full screen had, which the
    // window manager may take last, after it has put the window back.
    window.layout()->activate();
    const QSize size = window.sizeHint();
    window.windowHandle()->setMinimumSize(size);
    window.windowHandle()->setMaximumSize(size);
    window.setGeometry(QRect(placeBefore, size));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Window managers may put a window that leaves full screen at the screen's corner, its
    // title bar off the screen, and place it again as they frame it: it goes back where it
    // stood, by its client area, until the window manager reports it there framed.
    placement.HoldAt(placeBefore);
    // Qt 6.4's Wayland surface goes on showing what it showed in full screen (weston shows a
    // black window) whatever is drawn into it now: shown afresh, it shows the machine.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.hide();
        window.show();
    }
}
