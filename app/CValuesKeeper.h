// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

class CMachine;

// Where the counters are kept, and every failure to keep them.
Q_DECLARE_LOGGING_CATEGORY(valuesLog)

// The values file that keeps the machine's counters between runs: it chooses where the file
// is, loads and verifies it, saves it, and knows whether saving works. It says when the
// counters cannot be kept and when they are kept again; each reason goes to the log once.
class CValuesKeeper : public QObject {
    Q_OBJECT

public:
    // Keeps the counters in the file named (`kavrim --values FILE`), or where ChooseFile
    // finds them when none is named.
    explicit CValuesKeeper(const QString& named = QString(), QObject* parent = nullptr);

    // Reads the counters into the machine. False when they do not verify (edited by hand):
    // the machine's counters then restart, and the caller tells the player.
    bool LoadAndVerify(CMachine& machine);
    // Rewrites the file from the machine; a failure is told, not returned.
    void Save(CMachine& machine);

    // What the start found (CInstanceGuard): no lock can be made on the file, so saves go on
    // as the folder allows, unguarded; or another program that keeps the file holds it, so
    // the counters are read from it and never saved to it. Either is told as a failure is.
    void KeepWithoutLock(const QString& why) { Fail(why); }
    void LeaveToItsKeeper(const QString& why);

    // The file, as an absolute path, and whether the last attempt to keep the counters there
    // worked (false from a start that found something unusable there).
    QString Path() const { return path; }
    bool SaveWorks() const { return saveWorks; }

    // Where the machine keeps its counters, as an absolute path: the file the player named;
    // else valuesFileName in the folder the game starts in, when one stands there already,
    // so that players' files keep working; else the same name in StateFile's folder.
    static QString ChooseFile(const QString& named = QString());
    // $XDG_STATE_HOME/kavrim/KRVMvalues.ram (~/.local/state/kavrim by default). A variable
    // that is not an absolute path is ignored, as the desktop's base directory rules ask.
    static QString StateFile();
    // Whether the game makes the file's folder: only the desktop's state folder, when no
    // file is named.
    static bool InStateFolder(const QString& named, const QString& path);

signals:
    // The counters cannot be kept in the file, for the reason given. Said at every failure,
    // logged once per reason.
    void CannotKeep(const QString& why);
    // After a failure, a save has worked again.
    void KeptAgain();
    // The counters have been written to the file.
    void Saved();

private:
    void Fail(const QString& why);

    QString path;
    bool inStateFolder = false;  // the folder is made at the start and by each save
    bool usable = true;          // false: what stands there is left as it is
    bool saveWorks = true;
    QString lastFailure;  // the reason last logged, so each is logged once
};
