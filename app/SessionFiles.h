// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

// Where the game keeps the sessions it records: $XDG_STATE_HOME/kavrim/sessions
// (~/.local/state/kavrim/sessions by default), beside the values file, the last
// keptSessions of them.
inline constexpr int keptSessions = 20;
QString SessionsFolder();

// A new file in folder for a session that starts at `now`, named by its start so that the
// names sort as the sessions came: kavrim-2026-05-01-140322.session, or -2, -3... after it
// when that is taken.
QString NewSessionFile(const QString& folder, const QDateTime& now);

// Removes the oldest sessions of folder beyond `keep`; only files named as the game names
// them, so nothing else a player put there.
void KeepLatestSessions(const QString& folder, int keep);
