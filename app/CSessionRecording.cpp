// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CSessionRecording.h"

#include <memory>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/SessionFiles.h"
#include "game/CSessionRecorder.h"

Q_LOGGING_CATEGORY(sessionsLog, "kavrim.sessions", QtWarningMsg)

CSessionRecording::CSessionRecording(CSessionRecorder& recorder, const QString& named, bool on, QObject* parent)
    : QObject(parent), recorder(recorder), named(named), on(on)
{}

void CSessionRecording::Press(SessionInput input)
{
    if (!pressed) Open();
    pressed = true;
    recorder.Press(input);
    const std::string failure = recorder.Failure();
    if (!failure.empty()) Fail(QString::fromLocal8Bit(failure.c_str()));
}

void CSessionRecording::SetOn(bool turnedOn)
{
    on = turnedOn;
    if (!on && named.isEmpty()) recorder.RecordInto(nullptr);
}

void CSessionRecording::Open()
{
    bool inFolder = false;
    if (!named.isEmpty()) {
        path = QFileInfo(named).absoluteFilePath();
    } else if (on) {
        const QString folder = SessionsFolder();
        if (!QDir().mkpath(folder)) {
            path = folder;
            Fail("the folder cannot be made");
            return;
        }
        path = NewSessionFile(folder, QDateTime::currentDateTime());
        inFolder = true;
    } else {
        return;
    }
    auto writer = std::make_unique<CSessionWriter>();
    if (!writer->Open(QFile::encodeName(path).constData())) {
        Fail(QString::fromLocal8Bit(writer->Failure().c_str()));
        return;
    }
    recorder.RecordInto(std::move(writer));
    // The new session counts among the kept ones.
    if (inFolder) KeepLatestSessions(QFileInfo(path).path(), keptSessions);
}

void CSessionRecording::Fail(const QString& why)
{
    if (told) return;
    told = true;
    qCWarning(sessionsLog, "the session cannot be recorded in %s: %s", qPrintable(path), qPrintable(why));
    emit CannotRecord(path, why);
}
