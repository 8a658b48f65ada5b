// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ValuesLocation.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* fileName = "KRVMvalues.ram";

}  // namespace

QString StateValuesFile()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + "/.local/state";
    return QDir::cleanPath(state + "/kavrim/" + fileName);
}

QString ChooseValuesFile(const QString& named)
{
    if (!named.isEmpty()) return QFileInfo(named).absoluteFilePath();
    // Whatever stands under the name counts, a link that leads nowhere included: it is the
    // player's file, and the load tells them when it cannot be used.
    const QFileInfo here(fileName);
    if (here.exists() || here.isSymLink()) return here.absoluteFilePath();
    return StateValuesFile();
}
