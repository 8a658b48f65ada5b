// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QTimer>

#include "game/CSessionReplay.h"

class CKavrimGame;
class CMachine;
class CSequenceRunner;

// Plays a session back in the window at the pace it was recorded, or `pace` times faster:
// the game timer's ticks come at their own periods (the window divides them by the pace),
// each input after the ticks the file gives it, in place of the next tick while the timer
// runs, or after a short pause while it stands still. The player's own presses and the
// ticks the file does not ask for never reach the game. Each step runs as a sequence, so a
// replayed spin holds the window no more than a played one; the next step comes once it
// has ended. From a later paid play on (`fromPlay`), the plays before it pass at once,
// unseen, before the window shows the machine.
class CReplayDriver : public QObject {
    Q_OBJECT

public:
    // Between two inputs while the game timer stands still, at the recorded pace.
    static constexpr int pauseMs = 400;

    CReplayDriver(const QString& path, CKavrimGame& game, CMachine& machine, int& reelSpeed, const QTimer& gameTimer,
                  double pace, CSequenceRunner& runner, long long fromPlay = 1);
    ~CReplayDriver() override;

    // Sets the machine, the random source and the reel speed from the file's header, in
    // place of the values file and the clock, and passes the plays before fromPlay, with the
    // start-up spin's tick, unseen. False when the file cannot be read.
    bool Begin();
    // The game timer fired: its tick, or the input due in its place. Inside a sequence.
    void OnGameTimer();
    // Escape: nothing more is replayed.
    void Stop();

    bool Running() const { return file && !stopped && replay.Now() == CSessionReplay::State::Replaying; }
    bool Stopped() const { return stopped; }
    const CSessionReplay& Replay() const { return replay; }

    // What the window's title adds: that this is a replay, of what, and how it stands.
    QString Status() const;
    // For the notice strip, once it has diverged or met what it cannot read: what happened,
    // and the details for the tooltip. Empty otherwise.
    QString Notice() const;
    QString Details() const;

    // Called after every tick and input replayed; and once, when the replay has ended,
    // diverged, met a line it cannot read or was stopped.
    std::function<void()> onStep;
    std::function<void()> onEnd;

private:
    // After each step: how the next one comes.
    void Next();

    struct FileCloser {
        void operator()(std::FILE* file) const
        {
            if (file) std::fclose(file);
        }
    };
    QString path;
    QString why;  // why the file could not be opened: before the file, which sets it
    std::unique_ptr<std::FILE, FileCloser> file;
    CSessionReplay replay;
    const QTimer& gameTimer;
    double pace;
    CSequenceRunner& runner;
    long long fromPlay;
    QTimer pause;
    bool stopped = false;
    bool ended = false;  // onEnd was called
};
