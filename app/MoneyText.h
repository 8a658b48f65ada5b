// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Money and shares as the program's own texts write them, the way the language the program
// speaks writes them (the default locale, which FollowDesktopLanguage sets): "1,20 €" in
// Spanish, "€1.20" in English. The LED meters keep the machine's own format.

// Euros with two decimals and the unit where the language puts it.
QString EurosWithUnit(double euros);

// A share with two decimals: "12,50 %" in Spanish, "12.50%" in English.
QString Percent(double percent);
