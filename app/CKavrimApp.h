// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

#include "app/SessionChoice.h"

// The application: one per process. Its start-up routine runs the main window until it
// ends. The displays are ordinary libraries linked into the program, so nothing needs
// registering first.
class CKavrimApp : public QApplication {
public:
    CKavrimApp(int& argc, char** argv);

    // The desktop entry's id, which is also the window's app id and class.
    static constexpr const char* appId = "org.kavrim.Kavrim";

    // Runs the main window; returns when it has ended.
    int InitInstance();

    // The values file the player named (--values FILE); empty for the usual place.
    QString valuesFile;
    // Where the session is recorded, or which is replayed.
    SessionChoice session;
};
