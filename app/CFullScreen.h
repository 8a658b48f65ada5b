// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QObject>
#include <QPoint>
#include <QSize>

class CMachineView;
class CWindowPlacement;
class QAction;
class QWidget;

// The machine alone on the screen, centred at the largest size that fits, on black, with
// no menu bar; and back to the window, at the size and the place it left.
class CFullScreen : public QObject {
    Q_OBJECT

public:
    // `scaleTo` draws the machine at a scale; `bar` hides in full screen; `action` is
    // checked while it lasts; `placement` brings the window back to its place.
    CFullScreen(QWidget& window, CMachineView& view, CWindowPlacement& placement, QWidget& bar, QAction& action,
                std::function<void(qreal)> scaleTo);

    // Into full screen, or out of it.
    void Toggle();

private:
    void Enter();
    void Leave();
    // The window system has changed the window's state: once out of full screen, the window
    // takes its size and place again.
    void WhenLeft(Qt::WindowState state);

    QWidget& window;
    CMachineView& view;
    CWindowPlacement& placement;
    QWidget& bar;
    QAction& action;
    std::function<void(qreal)> scaleTo;
    const bool placesItself;  // the window system lets the window say its place: X11
    QPoint placeBefore;       // of the client area, on the screen
    QSize sizeBefore;
    qreal scaleBefore = 1.0;
    int choiceBefore = 0;  // the size choice then: another chosen meanwhile is drawn instead
    bool leaving = false;  // asked to leave, not out yet
};
