// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLocale;
class QTranslator;

// The program speaks Spanish, its own language, unless the desktop asks for a language it has
// a catalogue for (kavrim_<language>.qm): the first of the desktop's languages
// (QLocale::system(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has one wins. The catalogues
// stand in translations/ beside the program in a build, or in the games data folder when
// installed.

// Loads into `catalogue` the program's catalogue for the desktop's language; false when the
// desktop's languages have none, and the program stays in Spanish.
bool LoadDesktopCatalogue(QTranslator& catalogue);

// Makes the running application speak the desktop's language: the program's catalogue,
// Qt's own catalogue (qtbase_<language>.qm) for the same language, and that language's way
// of writing numbers and money as the default locale. Returns the language chosen ("es",
// "en", ...).
QString FollowDesktopLanguage();

// The same for a language chosen by its locale (the tours take pictures in each language):
// `wanted`'s own languages (QLocale::uiLanguages) are tried in turn.
QString SpeakLanguage(const QLocale& wanted);
