// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const catalogueName = "kavrim";

QStringList CatalogueFolders()
{
    // Before the application exists (--help), the program is found through the kernel.
    const QString programFolder = QCoreApplication::instance()
                                      ? QCoreApplication::applicationDirPath()
                                      : QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path();
    return {programFolder + "/translations", programFolder + "/../share/games/kavrim/translations"};
}

// The desktop's languages in the order the player put them: Spanish, or no language at all
// (the C locale), before any with a catalogue keeps the program in Spanish.
bool LoadCatalogue(QTranslator& catalogue, const QLocale& wanted)
{
    for (const QString& name : wanted.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::Spanish || language.language() == QLocale::C) return false;
        for (const QString& folder : CatalogueFolders())
            if (catalogue.load(language, catalogueName, "_", folder)) return true;
    }
    return false;
}

}  // namespace

bool LoadDesktopCatalogue(QTranslator& catalogue)
{
    return LoadCatalogue(catalogue, QLocale::system());
}

QString SpeakLanguage(const QLocale& wanted)
{
    // One set for the whole run, kept until the process ends.
    static QTranslator program;
    static QTranslator toolkit;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);

    QLocale spoken(QLocale::Spanish, QLocale::Spain);
    if (LoadCatalogue(program, wanted)) {
        QCoreApplication::installTranslator(&program);
        spoken = QLocale(program.language());
    }
    if (toolkit.load(spoken, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    QLocale::setDefault(spoken);
    return QLocale::languageToCode(spoken.language());
}

QString FollowDesktopLanguage()
{
    return SpeakLanguage(QLocale::system());
}
