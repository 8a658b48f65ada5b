// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class CMachineView;
class QAction;
class QWidget;

// The machine alone on the screen, centred at the largest size that fits, on black, with
// no menu bar; and back to the window, where it stood.
class CFullScreen : public QObject {
    Q_OBJECT

public:
    // `scaleTo` draws the machine at a scale; `bar` hides in full screen; `action` is
    // checked while it lasts.
    CFullScreen(QWidget& window, CMachineView& view, QWidget& bar, QAction& action, std::function<void(qreal)> scaleTo);

    // Into full screen, or out of it.
    void Toggle();

protected:
    // Keeps the window in its place for a moment after it leaves full screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();
    void Leave();
    // The window system has changed the window's state: once out of full screen, the window
    // takes its size and place again.
    void WhenLeft(Qt::WindowState state);

    QWidget& window;
    CMachineView& view;
    QWidget& bar;
    QAction& action;
    std::function<void(qreal)> scaleTo;
    QPoint placeBefore;       // of the client area, on the screen
    QElapsedTimer sinceLeft;  // since the window left full screen
    bool leaving = false;     // asked to leave, not out yet
};
