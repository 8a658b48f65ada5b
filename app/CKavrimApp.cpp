// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimApp.h"

#include <cstdio>

#include <QEventLoop>
#include <QStringList>

#include "app/CKavrimDlg.h"

CKavrimApp::CKavrimApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Desktops match a window to its menu entry and icon by the entry's id: the Wayland
    // app id comes from the desktop file name, X11's WM_CLASS from the resource name
    // (instance) and the application name (class), read when the first window opens.
    setApplicationName(appId);
    setDesktopFileName(appId);
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", appId);
}

int CKavrimApp::InitInstance()
{
    const QStringList args = arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--values" && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            valuesFile = args[++i];
        } else if (args[i].startsWith("--values=") && args[i].size() > 9) {
            valuesFile = args[i].mid(9);
        } else {
            std::fprintf(stderr, "kavrim: %s: unknown option (kavrim [--values FILE])\n", qPrintable(args[i]));
            return 2;
        }
    }
    CKavrimDlg dlg(nullptr, nullptr, valuesFile);
    // Run as the program's window, not as a modal dialog: the window manager sees a normal
    // application window. Ending the window (finished) ends the run.
    QEventLoop loop;
    QObject::connect(&dlg, &QDialog::finished, &loop, &QEventLoop::quit);
    dlg.show();
    loop.exec();
    return 0;
}
