// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a green meter "  0.00", a red three-cell display " 12" and the eleven-cell message
// line "mirvo slot", placed as the main window places its displays.
#include "controls/Cifrax/Cifrax.h"
#include "controls/Letrax/Letrax.h"
#include "platform/ToolArguments.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const int status =
        CheckToolArguments(argc, argv, "led-demo\nShows the LED display controls in a small window.", 0, 0);
    if (status >= 0) return status;
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("LED displays"));
    window.setFixedSize(300, 190);

    auto* meter = new Cifrax(&window);
    meter->setGeometry(20, 16, 191, 60);
    meter->numLed(5);
    meter->Color(QStringLiteral("G"));
    meter->text(QStringLiteral("  0.00"));
    meter->Show();

    auto* small = new Cifrax(&window);
    small->setGeometry(20, 92, 89, 33);
    small->numLed(3);
    small->Color(QStringLiteral("R"));
    small->text(QStringLiteral(" 12"));
    small->Show();

    auto* message = new Letrax(&window);
    message->setGeometry(20, 142, 264, 35);
    message->numLed(11);
    message->Color(QStringLiteral("G"));
    message->text(QStringLiteral("mirvo slot"));
    message->Show();

    window.show();
    return app.exec();
}
