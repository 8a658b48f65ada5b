// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimApp.h"

#include <QEventLoop>

#include "app/CKavrimDlg.h"
#include "app/QtSpanish.h"

CKavrimApp::CKavrimApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Desktops match a window to its menu entry and icon by the entry's id: the Wayland
    // app id comes from the desktop file name, X11's WM_CLASS from the resource name
    // (instance) and the application name (class), read when the first window opens.
    setApplicationName(appId);
    setDesktopFileName(appId);
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", appId);
    SpeakSpanish(*this);
}

int CKavrimApp::InitInstance()
{
    CKavrimDlg dlg(nullptr, nullptr, valuesFile);
    // Run as the program's window, not as a modal dialog: the window manager sees a normal
    // application window. Ending the window (finished) ends the run.
    QEventLoop loop;
    QObject::connect(&dlg, &QDialog::finished, &loop, &QEventLoop::quit);
    dlg.show();
    loop.exec();
    return 0;
}
