// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SessionFiles.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/CValuesKeeper.h"

namespace {

// Names session files by their start time and deletes the oldest by reading that time back from
// the names, not from file dates. The prefix and suffix serve both sides, so a name made here is
// recognised when old ones are cleared.
constexpr const char* prefix = "kavrim-";
constexpr const char* suffix = ".session";

}  // namespace

QString SessionsFolder()
{
    return QFileInfo(CValuesKeeper::StateFile()).path() + "/sessions";
}

QString NewSessionFile(const QString& folder, const QDateTime& now)
{
    const QString stem = folder + "/" + prefix + now.toString("yyyy-MM-dd-HHmmss");
    QString path = stem + suffix;
    // exists() follows links and is false for a dangling one, so isSymLink() keeps that name from
    // being taken too.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = stem + "-" + QString::number(n) + suffix;
    return path;
}

void KeepLatestSessions(const QString& folder, int keep)
{
    // The start, and the number of a later session of the same second.
    static const QRegularExpression named(
        QString("^%1(\\d{4}-\\d\\d-\\d\\d-\\d{6})(?:-(\\d+))?\\%2$").arg(prefix, suffix));
    QDir dir(folder);
    std::vector<std::pair<std::pair<QString, int>, QString>> sessions;
    for (const QString& name : dir.entryList({QString(prefix) + "*" + suffix}, QDir::Files)) {
        const QRegularExpressionMatch match = named.match(name);
        if (!match.hasMatch()) continue;
        // Compared as a number, -10 sorts after -2; a name without one counts as 1.
        const int number = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        sessions.push_back({{match.captured(1), number}, name});
    }
    std::sort(sessions.begin(), sessions.end());
    // Adding keep avoids an unsigned size going below zero: 22 sessions with keep 20 lose the
    // first two, 5 lose none.
    for (std::size_t i = 0; i + keep < sessions.size(); ++i) dir.remove(sessions[i].second);
}
