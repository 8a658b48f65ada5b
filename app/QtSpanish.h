// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Qt's own words in the machine's language: the buttons of its message boxes ("Aceptar")
// and the menus of text a player can select ("Copiar"), from Qt's Spanish catalogue where
// the system has it (Debian's qt6-translations-l10n). Without it they stay in English.
// True when the catalogue was found.
bool SpeakSpanish(QCoreApplication& app);
