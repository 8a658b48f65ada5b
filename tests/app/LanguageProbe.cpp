// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the main window as the program does, in the language the environment asks for, and
// prints what a player reads on it, one "what: text" line each: the menus, the buttons, the
// guide's title and its whole text, a sum of money and one of Qt's own texts.
#include <cstdio>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include "app/CKavrimDlg.h"
#include "app/GuidePage.h"
#include "app/Language.h"
#include "app/MoneyText.h"
#include "platform/CInstantFrameClock.h"

namespace {

void Print(const char* what, const QString& text)
{
    std::printf("%s: %s\n", what, text.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    qputenv("XDG_STATE_HOME", scratch.path().toLocal8Bit());
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    Print("language", FollowDesktopLanguage());

    CKavrimDlg dlg(std::make_unique<CInstantFrameClock>());
    for (QAction* menu : dlg.findChild<QMenuBar*>()->actions()) {
        Print("menu", menu->text());
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator()) Print("item", item->text());
    }
    for (const char* name : {"playButton", "collectButton", "upperButton"})
        Print("button", dlg.findChild<QPushButton*>(name)->text());
    const QString guide = MakeGuidePage().html;
    const qsizetype title = guide.indexOf("<h1>") + 4;
    Print("guide", guide.mid(title, guide.indexOf("</h1>") - title));
    QTextDocument page;
    page.setHtml(guide);
    Print("guide text", page.toPlainText().simplified());
    Print("money", EurosWithUnit(1.2));
    Print("qt", QCoreApplication::translate("QPlatformTheme", "Cancel"));
    return 0;
}
