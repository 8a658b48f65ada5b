// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimApp.h"

#include <cstdio>

#include <QStringList>

#include "app/CKavrimDlg.h"

CKavrimApp::CKavrimApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("kavrim");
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
    dlg.exec();
    return 0;
}
