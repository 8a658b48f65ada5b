// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtSpanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Loads Qt's Spanish catalogue and installs it for the whole application, which owns the
// translator as its parent; a failed load deletes it.
bool SpeakSpanish(QCoreApplication& app)
{
    auto* catalogue = new QTranslator(&app);
    if (!catalogue->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    app.installTranslator(catalogue);
    return true;
}
