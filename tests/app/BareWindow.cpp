// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// bare-window: what the window benchmark measures the game against, a Qt dialog of the
// machine's size with one label and nothing else, reporting its start the way the game
// does (kavrim.start). Runs until closed.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/StartTimes.h"
#include "platform/ToolArguments.h"

int main(int argc, char** argv)
{
    const int status =
        CheckToolArguments(argc, argv, "bare-window\n  a bare Qt dialog, for the window benchmark", 0, 0);
    if (status >= 0) return status;
    StartStage("main");
    QApplication app(argc, argv);
    StartStage("application");
    QDialog dialog;
    dialog.setWindowTitle("bare window");
    dialog.setFixedSize(663, 567);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Mirvo Slot Machine", &dialog), 0, Qt::AlignCenter);
    StartStage("window built");
    LogWhenOnScreen(dialog);
    dialog.show();
    StartStage("shown");
    return app.exec();
}
