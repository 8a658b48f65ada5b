// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CloseFade.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// The window's own picture, taken once, drawn at the fade's opacity over black.
class CFadeVeil : public QWidget {
public:
    explicit CFadeVeil(QWidget& window) : QWidget(&window), picture(window.grab())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window.rect());
    }
    int alpha = 255;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setOpacity(alpha / 255.0);
        painter.drawPixmap(0, 0, picture);
    }

private:
    QPixmap picture;
};

std::array<int, fadeStepCount> FadeAlphas()
{
    std::array<int, fadeStepCount> alphas{};
    for (int a = 100; a >= 0; --a) alphas[100 - a] = a * 255 / 100;
    return alphas;
}

FadeWay FadeWayOfPlatform()
{
    // Only X11 among Qt's Linux platforms sets a window's opacity; the others say so with
    // a warning at every step.
    return QGuiApplication::platformName() == QLatin1String("xcb") ? FadeWay::Opacity : FadeWay::Drawn;
}

CCloseFade::CCloseFade(QWidget& window, int stepMilliseconds, FadeWay way) : window(window), way(way)
{
    step.setInterval(stepMilliseconds);
    connect(&step, &QTimer::timeout, this, &CCloseFade::Step);
}

void CCloseFade::Start()
{
    next = 0;
    if (way == FadeWay::Drawn && veil == nullptr) {
        veil = new CFadeVeil(window);
        veil->show();
        veil->raise();
    }
    Step();
    if (next < fadeStepCount) step.start();
}

void CCloseFade::Step()
{
    static const std::array<int, fadeStepCount> alphas = FadeAlphas();
    const int alpha = alphas[next++];
    if (way == FadeWay::Opacity) {
        window.setWindowOpacity(alpha / 255.0);
    } else {
        veil->alpha = alpha;
        if (window.isVisible()) veil->repaint();
    }
    if (next < fadeStepCount) return;
    step.stop();
    emit Faded();
}
