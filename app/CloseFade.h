// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QObject>
#include <QTimer>

class CFadeVeil;
class QWidget;

// The farewell fade: a = 100 down to 0, opacity a x 255 / 100 out of 255 in integer steps,
// so 255, 252, 249, 247, ... 5, 2, 0.
inline constexpr int fadeStepCount = 101;
std::array<int, fadeStepCount> FadeAlphas();

// How the window fades: through its opacity, where the window system changes a whole
// window's opacity (X11), or by drawing its own picture ever darker over black, where it
// cannot (Wayland, the offscreen platform).
enum class FadeWay { Opacity, Drawn };
FadeWay FadeWayOfPlatform();

// Fades a window out, one step every stepMilliseconds from the event loop, so that the
// window goes on answering while it fades. The drawn fade leaves a black veil over the
// window until it closes.
class CCloseFade : public QObject {
    Q_OBJECT

public:
    CCloseFade(QWidget& window, int stepMilliseconds, FadeWay way = FadeWayOfPlatform());
    void Start();
    bool Running() const { return step.isActive(); }

signals:
    // The last step is on screen: the window is invisible or black.
    void Faded();

private:
    void Step();

    QWidget& window;
    FadeWay way;
    QTimer step;
    CFadeVeil* veil = nullptr;  // the window's child, once the drawn fade starts
    std::size_t next = 0;
};
