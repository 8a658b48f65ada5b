// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimApp.h"

#include "app/CKavrimDlg.h"

CKavrimApp::CKavrimApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("kavrim");
}

int CKavrimApp::InitInstance()
{
    CKavrimDlg dlg;
    dlg.exec();
    return 0;
}
