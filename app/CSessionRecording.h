// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include "game/Session.h"

class CSessionRecorder;

// Every failure to record a session.
Q_DECLARE_LOGGING_CATEGORY(sessionsLog)

// The window's recording of its session: into the file the player named (`--record FILE`),
// or, while "Grabar las partidas" is on, into a new file of the sessions folder, of which
// the last keptSessions stay. A session begins with the machine, so the file is made at the
// first press of the run, and a run without one leaves none. A recording that cannot be
// written never stops the game: it is said once, and logged.
class CSessionRecording : public QObject {
    Q_OBJECT

public:
    // `on`: the player's choice; a named file is recorded whatever it is.
    CSessionRecording(CSessionRecorder& recorder, const QString& named, bool on, QObject* parent = nullptr);

    // A press, through the recorder to the game; the first of the run opens the file.
    void Press(SessionInput input);
    // Turned off, the recording stops at once and the file keeps what it holds; turned on
    // after the first press, it records from the next start.
    void SetOn(bool on);

    // The file recorded into, once made; empty otherwise.
    QString Path() const { return path; }

signals:
    // The session cannot be written to path, for the reason given.
    void CannotRecord(const QString& path, const QString& why);

private:
    void Open();
    void Fail(const QString& why);

    CSessionRecorder& recorder;
    QString named;
    bool on;
    bool pressed = false;  // a press has reached the game in this run
    QString path;
    bool told = false;
};
