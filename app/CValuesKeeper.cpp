// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CValuesKeeper.h"

#include <csignal>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "machine/CMachine.h"
#include "machine/ValuesFile.h"

// Failures are warnings; a recovery, and where the counters are kept, only show when asked
// for (QT_LOGGING_RULES="kavrim.values.info=true", or .debug).
Q_LOGGING_CATEGORY(valuesLog, "kavrim.values", QtWarningMsg)

CValuesKeeper::CValuesKeeper(const QString& named, QObject* parent) : QObject(parent), path(ChooseFile(named))
{
    inStateFolder = InStateFolder(named, path);
    // A file size limit turns a save that would grow the values file into a failed write,
    // which is told, instead of a signal that ends the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

QString CValuesKeeper::StateFile()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + "/.local/state";
    return QDir::cleanPath(state + "/kavrim/" + valuesFileName);
}

bool CValuesKeeper::InStateFolder(const QString& named, const QString& path)
{
    return named.isEmpty() && path == StateFile();
}

QString CValuesKeeper::ChooseFile(const QString& named)
{
    if (!named.isEmpty()) return QFileInfo(named).absoluteFilePath();
    // Whatever stands under the name counts, a link that leads nowhere included: it is the
    // player's file, and the load tells them when it cannot be used.
    const QFileInfo here(valuesFileName);
    if (here.exists() || here.isSymLink()) return here.absoluteFilePath();
    return StateFile();
}

bool CValuesKeeper::LoadAndVerify(CMachine& machine)
{
    std::string why;
    const QByteArray file = QFile::encodeName(path);
    if (LoadValues(machine, file.constData(), &why) == ValuesLoad::Unusable) {
        // Nothing was read: the machine starts new, and whatever stands there stays as it is.
        usable = false;
        Fail(QString::fromLocal8Bit(why.c_str()));
    } else {
        qCDebug(valuesLog, "counters kept in %s", file.constData());
    }
    return machine.VerifyValues();
}

void CValuesKeeper::Save(CMachine& machine)
{
    if (!usable) {
        machine.ComputeCheckValue();  // as a save would; the file itself is left alone
        return;
    }
    // The state folder is the desktop's, made when the counters are kept there; when it
    // cannot be, that is what the player is told, not that the file is missing in it.
    std::string why;
    const QByteArray file = QFile::encodeName(path);
    if ((inStateFolder && !MakeValuesFolder(file.constData(), &why)) || !SaveValues(machine, file.constData(), &why)) {
        Fail(QString::fromLocal8Bit(why.c_str()));
        return;
    }
    if (!saveWorks) {
        qCInfo(valuesLog, "the counters are kept in %s again", qPrintable(path));
        saveWorks = true;
        lastFailure.clear();
        emit KeptAgain();
    }
    emit Saved();
}

void CValuesKeeper::LeaveToItsKeeper(const QString& why)
{
    usable = false;
    Fail(why);
}

void CValuesKeeper::Fail(const QString& why)
{
    saveWorks = false;
    if (why != lastFailure) {
        lastFailure = why;
        qCWarning(valuesLog, "the counters cannot be kept in %s: %s", qPrintable(path), qPrintable(why));
    }
    emit CannotKeep(why);
}
