// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the machine keeps its counters, as an absolute path: the file the player named
// (`kavrim --values FILE`); else "KRVMvalues.ram" in the folder the game starts in, when
// one stands there already, so that players' files keep working; else the same name in the
// desktop's state folder, $XDG_STATE_HOME/kavrim (~/.local/state/kavrim by default).
QString ChooseValuesFile(const QString& named = QString());

// $XDG_STATE_HOME/kavrim/KRVMvalues.ram. A variable that is not an absolute path is ignored,
// as the desktop's base directory rules ask.
QString StateValuesFile();
