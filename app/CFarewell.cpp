// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CFarewell.h"

#include <QMessageBox>
#include <QWidget>

#include "app/CloseFade.h"
#include "app/TitleRoom.h"
#include "app/WindowFlags.h"

CFarewell::CFarewell(QWidget& window) : window(window) {}

QString CFarewell::Text()
{
    return tr("Gracias por jugar!");
}

void CFarewell::Begin(int fadeStepMilliseconds)
{
    if (begun) return;
    begun = true;
    const FadeWay way = FadeWayOfPlatform();
    if (way == FadeWay::Opacity) window.setWindowOpacity(1.0);
    auto* box = new QMessageBox(QMessageBox::Information, window.windowTitle(), Text(), QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlags(boxFlags);
    box->setModal(true);
    MakeRoomForTitle(*box);
    auto* fade = new CCloseFade(window, fadeStepMilliseconds, way);
    fade->setParent(this);
    connect(box, &QDialog::finished, this, [this, fade]() {
        emit Read();
        fade->Start();
    });
    connect(fade, &CCloseFade::Faded, this, &CFarewell::Over);
    box->show();
}
