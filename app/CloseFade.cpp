// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CloseFade.h"

#include <QThread>
#include <QWidget>

std::array<int, fadeStepCount> FadeAlphas()
{
    std::array<int, fadeStepCount> alphas{};
    for (int a = 100; a >= 0; --a) alphas[100 - a] = a * 255 / 100;
    return alphas;
}

void FadeOut(QWidget& window, int stepMilliseconds)
{
    for (int alpha : FadeAlphas()) {
        window.setWindowOpacity(alpha / 255.0);
        if (stepMilliseconds > 0) QThread::msleep(static_cast<unsigned long>(stepMilliseconds));
    }
}
