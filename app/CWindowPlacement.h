// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>

class CMachineView;
class QWidget;

// Keeps the window whole on its screen from what the window manager reports, whenever it
// reports it: its frame when it comes or changes (on X11, the window's _NET_FRAME_EXTENTS),
// and its place whenever it moves or grows. A size fitted before the frame was known, or to
// a frame that was not yet the last, is fitted again. However slow the window manager, the last
// report places the window.
class CWindowPlacement : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    CWindowPlacement(QWidget& window, CMachineView& view);
    ~CWindowPlacement() override;

    // Brings the window back to `clientTopLeft`, the place of its client area, at every
    // report until the window manager reports it there with its frame (a window manager
    // may put a window that leaves full screen at the screen's corner, as it frames it).
    void HoldAt(QPoint clientTopLeft);
    // The window is being brought back to its place.
    bool Holding() const { return hold.has_value(); }

signals:
    // The framed window is not drawn at the size the player's choice gives on its screen:
    // fitted before its frame was known, or on another screen.
    void NotAtChosenSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Reports come in bursts (the frame, then the move into it): the window is placed once,
    // after the burst has been taken in.
    void Report();
    void Place();
    bool ReportsFrameOf(void* message) const;

    QWidget& window;
    CMachineView& view;
    std::optional<QPoint> hold;
    bool placing = false;  // a placement waits in the event queue
    const bool placesItself;
    unsigned int frameExtents = 0;  // the X11 atom, when the window runs on X11
};
