// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimApp.h"

#include <QEventLoop>

#include "app/CInstanceGuard.h"
#include "app/CKavrimDlg.h"
#include "app/CValuesKeeper.h"
#include "app/Language.h"
#include "platform/StartTimes.h"

CKavrimApp::CKavrimApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Desktops match a window to its menu entry and icon by the entry's id: the Wayland
    // app id comes from the desktop file name, X11's WM_CLASS from the resource name
    // (instance) and the application name (class), read when the first window opens.
    setApplicationName(appId);
    setDesktopFileName(appId);
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", appId);
    FollowDesktopLanguage();
}

int CKavrimApp::InitInstance()
{
    // One game per values file: a start on a file that a game keeps brings that game
    // forward and ends.
    const QString path = CValuesKeeper::ChooseFile(valuesFile);
    CInstanceGuard guard(path, CValuesKeeper::InStateFolder(valuesFile, path));
    if (guard.Claim() == CInstanceGuard::Start::HandedOver) return 0;
    return RunWindow(guard);
}

int CKavrimApp::RunWindow(CInstanceGuard& guard)
{
    CKavrimDlg dlg(nullptr, nullptr, valuesFile);
    Attach(guard, dlg);
    // Run as the program's window, not as a modal dialog: the window manager sees a normal
    // application window. Ending the window (finished) ends the run.
    QEventLoop loop;
    QObject::connect(&dlg, &QDialog::finished, &loop, &QEventLoop::quit);
    LogWhenOnScreen(dlg);
    dlg.show();
    StartStage("shown");
    loop.exec();
    return 0;
}

void CKavrimApp::Attach(CInstanceGuard& guard, CKavrimDlg& dlg)
{
    QObject::connect(&guard, &CInstanceGuard::comeForward, &dlg, &CKavrimDlg::OnComeForward);
    if (guard.Found() == CInstanceGuard::Start::NoLock) dlg.ValuesKeeper().KeepWithoutLock(guard.Problem());
    if (guard.Found() == CInstanceGuard::Start::HeldByOther) dlg.ValuesKeeper().LeaveToItsKeeper(guard.Problem());
}
