// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CReplayDriver.h"

#include <string>

#include <QFile>
#include <QFileInfo>

#include "app/CSequenceRunner.h"
#include "game/CSessionReader.h"

namespace {

std::FILE* Open(const QString& path, QString& why)
{
    std::string reason;
    std::FILE* file = OpenSessionFile(QFile::encodeName(path).constData(), reason);
    why = QString::fromLocal8Bit(reason.c_str());
    return file;
}

}  // namespace

CReplayDriver::CReplayDriver(const QString& path, CKavrimGame& game, CMachine& machine, int& reelSpeed,
                             const QTimer& gameTimer, double pace, CSequenceRunner& runner, long long fromPlay)
    : path(path),
      file(Open(path, why)),
      // A file that cannot be opened reads as an empty one, which Begin refuses.
      replay(file ? file.get() : nullptr, game, machine, reelSpeed),
      gameTimer(gameTimer),
      pace(pace),
      runner(runner),
      fromPlay(fromPlay)
{
    pause.setSingleShot(true);
    connect(&pause, &QTimer::timeout, this, [this]() {
        this->runner.WhenIdle([this]() {
            this->runner.Run([this]() {
                if (!Running()) return;
                replay.Press();
                Next();
            });
        });
    });
}

CReplayDriver::~CReplayDriver() = default;

bool CReplayDriver::Begin()
{
    const bool begun = file && replay.Begin();
    if (!begun && onEnd) {
        ended = true;
        onEnd();
    }
    // The start-up spin's tick is the first the file has: it passes unseen too.
    if (begun && fromPlay > 1) {
        replay.PassUnseen(fromPlay - 1, true);
        if (!Running()) Next();  // it ended or went another way on the way
    }
    return begun;
}

void CReplayDriver::OnGameTimer()
{
    if (!Running()) return;
    if (replay.TicksDue() > 0)
        replay.Tick(true);
    else
        replay.Press();
    Next();
}

void CReplayDriver::Stop()
{
    if (!Running()) return;
    stopped = true;
    pause.stop();
    Next();
}

void CReplayDriver::Next()
{
    if (onStep) onStep();
    if (!Running()) {
        pause.stop();
        if (!ended && onEnd) {
            ended = true;
            onEnd();
        }
        return;
    }
    if (gameTimer.isActive()) return;  // the next tick brings the next step
    if (replay.TicksDue() > 0) {
        replay.Tick(false);  // the recording's timer ran where this one stands still
        Next();
        return;
    }
    pause.start(static_cast<int>(pauseMs / pace));
}

QString CReplayDriver::Status() const
{
    using State = CSessionReplay::State;
    if (stopped) return tr("repetición detenida");
    if (!file || replay.Now() == State::Unreadable) return tr("repetición interrumpida");
    if (replay.Now() == State::Ended) return tr("repetición terminada");
    if (replay.Now() == State::Diverged) return tr("la repetición se aparta de la grabación");
    QString status = tr("repetición de %1").arg(QFileInfo(path).fileName());
    if (pace != 1.0) status += QString::fromUtf8(" ×%1").arg(pace);
    return status;
}

QString CReplayDriver::Notice() const
{
    if (replay.Now() == CSessionReplay::State::Diverged)
        return tr("La repetición se aparta de la grabación en la jugada %1 (línea %2)")
            .arg(replay.DivergedPlay())
            .arg(replay.DivergedLine());
    if (!file || replay.Now() == CSessionReplay::State::Unreadable)
        return tr("No se puede leer la sesión %1").arg(QFileInfo(path).fileName());
    return QString();
}

QString CReplayDriver::Details() const
{
    const QString reason = file ? QString::fromLocal8Bit(replay.Why().c_str()) : why;
    return QString("%1: %2").arg(path, reason);
}
