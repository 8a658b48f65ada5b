// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CloseFade.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QWidget>

namespace {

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

void Pause(int stepMilliseconds)
{
    if (stepMilliseconds > 0) QThread::msleep(static_cast<unsigned long>(stepMilliseconds));
}

}  // namespace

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

void FadeOut(QWidget& window, int stepMilliseconds, FadeWay way)
{
    if (way == FadeWay::Opacity) {
        for (int alpha : FadeAlphas()) {
            window.setWindowOpacity(alpha / 255.0);
            Pause(stepMilliseconds);
        }
        return;
    }
    auto* veil = new CFadeVeil(window);
    veil->show();
    veil->raise();
    for (int alpha : FadeAlphas()) {
        veil->alpha = alpha;
        if (window.isVisible()) veil->repaint();
        Pause(stepMilliseconds);
    }
}
