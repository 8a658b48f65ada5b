// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "machine/CValuesLock.h"

// One running game per values file. Each game saves the whole file from its own counters,
// so two games on one file lose each other's plays; a second start on a file in use
// therefore hands over to the game that has it, which comes forward, and ends.
//
// Two parts, each doing one thing:
// - The lock beside the values file (CValuesLock) decides who keeps the file, for the whole
//   run. It is the one kavrim-sim honours too, which has no Qt, and the kernel drops it
//   with a game that is killed, so the next start takes the file at once.
// - A local socket only carries "come forward" from a second start to the keeper. It is
//   named from the values file's real path, hashed because a socket's path is short
//   (107 bytes), and stands in the player's runtime folder ($XDG_RUNTIME_DIR, which only
//   they can enter), so games on different files run side by side and no one else can
//   call theirs. A session bus would do as well where there is one, but not every
//   desktop has one, and its fallback would be this socket anyway.
class CInstanceGuard : public QObject {
    Q_OBJECT
public:
    // What a start is to do.
    enum class Start {
        Keep,         // this game keeps the values file: play
        HandedOver,   // the game that keeps it was asked to come forward: end, with status 0
        NoLock,       // no lock can be made there (a read-only folder): play, saving as the
                      // folder allows, and say so
        HeldByOther,  // a program that does not answer keeps it (kavrim-sim, another user's
                      // game): play without ever saving to it, and say so
    };

    explicit CInstanceGuard(const QString& valuesFile, bool makeFolder);

    // Takes the values file or hands over, and from then on listens for later starts. A
    // start that finds the file held by a game waits up to ten seconds for it to listen.
    Start Claim();
    // What Claim found, and why the counters cannot be kept here after NoLock or HeldByOther.
    Start Found() const { return found; }
    QString Problem() const { return problem; }

    // The socket's name for a values file, a path when the runtime folder has room for it.
    static QString SocketName(const QString& valuesFile);

signals:
    // A later start on the same file asked this game to come forward.
    void comeForward();

private:
    enum class Call { Answered, Gone, NoOne };
    Start Settle();
    Call CallKeeper();
    void Listen();
    void OnConnection();

    QString valuesFile;
    bool makeFolder;
    QString socketName;
    CValuesLock lock;
    QLocalServer server;
    Start found = Start::Keep;
    QString problem;
};
