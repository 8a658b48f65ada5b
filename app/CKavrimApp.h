// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

class CInstanceGuard;
class CKavrimDlg;

// The application: one per process. Its start-up routine runs the main window until it
// ends. The displays are ordinary libraries linked into the program, so nothing needs
// registering first.
class CKavrimApp : public QApplication {
public:
    CKavrimApp(int& argc, char** argv);

    // The desktop entry's id, which is also the window's app id and class.
    static constexpr const char* appId = "org.kavrim.Kavrim";

    // Runs the main window, unless a game already keeps its values file: that one is asked
    // to come forward instead. Returns the exit status when the window has ended.
    int InitInstance();

    // Joins a game's window to what its start found: a later start's call brings it
    // forward, and a values file it cannot lock or that another program keeps is told.
    static void Attach(CInstanceGuard& guard, CKavrimDlg& dlg);

    // The values file the player named (--values FILE); empty for the usual place.
    QString valuesFile;

protected:
    // Runs the window of a game that plays (the guard says how), until it ends; the seam
    // where a test plays a window of its own.
    virtual int RunWindow(CInstanceGuard& guard);
};
