// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QPixmap>
#include <QRegion>
#include <QWidget>

// The client area of the main window and the picture that backs it. Every drawing goes
// into the picture first and stays there until drawn over; a drawing is shown at once
// (a synchronous repaint of its rectangle) or, inside an animation, with the next flush.
// Paint events copy the picture and never run game code, except the one full redraw from
// the machine that a first show or a restore asks for.
class CRetainedSurface : public QWidget {
public:
    explicit CRetainedSurface(QWidget* parent = nullptr);

    // Makes the backing picture for the widget's size at the given pixel ratio, filled
    // with the window's background. A scale other than 1 shows the picture that many times
    // larger: drawings keep their design coordinates (the widget's size / scale) and are
    // made at devicePixelRatio x scale, so they stay sharp.
    void Prepare(qreal devicePixelRatio, qreal scale = 1.0);

    // Copies the whole picture, or its `source` rectangle (logical pixels), to `at`.
    // showNow: repaint at once; otherwise the rectangle waits for Flush.
    void Draw(const QPixmap& picture, QPoint at, bool showNow);
    void DrawPart(const QPixmap& picture, const QRect& source, QPoint at, bool showNow);

    // Shows everything drawn since the last flush.
    void Flush();

    // Runs `fullRedraw` (which draws the whole machine into the picture) before the next
    // paint, and repaints the whole area.
    void RequestFullRedraw();
    std::function<void()> fullRedraw;

    const QPixmap& Picture() const { return picture; }
    qreal Scale() const { return scale; }
    long long Flushes() const { return flushes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPixmap picture;
    QRegion pending;  // drawn, not shown yet (design coordinates)
    qreal scale = 1.0;
    bool fullRedrawDue = false;
    bool painting = false;  // inside paintEvent: draw into the picture only
    long long flushes = 0;
};
