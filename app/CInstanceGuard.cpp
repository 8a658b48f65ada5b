// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CInstanceGuard.h"

#include <unistd.h>

#include <string>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

#include "machine/ValuesFile.h"

// A game that cannot be called forward is a warning; a start that hands over (info), who
// keeps which file and who was called (debug) are said when asked for
// (QT_LOGGING_RULES="kavrim.instance=true").
Q_LOGGING_CATEGORY(instanceLog, "kavrim.instance", QtWarningMsg)

namespace {

// The name a game writes into its lock, by which a start tells a keeper it can call from
// one it cannot (kavrim-sim).
constexpr const char* gameName = "kavrim";
// What a second start says, and what the keeper answers.
constexpr char comeForwardLine[] = "come forward\n";
constexpr char comingLine[] = "coming\n";
// A keeper listens as soon as it holds the lock, so a start waits this long for it only
// on a machine too busy to run it.
constexpr int keeperWaitMilliseconds = 10000;
constexpr int answerWaitMilliseconds = 5000;
constexpr int retryMilliseconds = 50;
// A local socket's path, without its terminating zero.
constexpr int socketPathLimit = 107;

}  // namespace

CInstanceGuard::CInstanceGuard(const QString& valuesFile, bool makeFolder)
    : valuesFile(valuesFile), makeFolder(makeFolder)
{
    connect(&server, &QLocalServer::newConnection, this, &CInstanceGuard::OnConnection);
}

QString CInstanceGuard::SocketName(const QString& valuesFile)
{
    const std::string canonical = CanonicalValuesPath(QFile::encodeName(valuesFile).toStdString());
    const QString name =
        "kavrim-" +
        QCryptographicHash::hash(QByteArray::fromStdString(canonical), QCryptographicHash::Sha256).toHex().left(32);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir() &&
        QFile::encodeName(runtime).size() + 1 + name.size() <= socketPathLimit)
        return runtime + '/' + name;
    // Without a runtime folder, Qt's temporary folder, shared: the user's id tells them apart.
    return name + '-' + QString::number(::getuid());
}

CInstanceGuard::Start CInstanceGuard::Claim()
{
    found = Settle();
    return found;
}

CInstanceGuard::Start CInstanceGuard::Settle()
{
    const std::string path = QFile::encodeName(valuesFile).toStdString();
    std::string why;
    // The desktop's state folder is made at the start, for the lock to stand in it.
    if (makeFolder && !MakeValuesFolder(path.c_str(), &why)) problem = QString::fromLocal8Bit(why.c_str());
    socketName = SocketName(valuesFile);
    const QDeadlineTimer keeperWait(keeperWaitMilliseconds);
    for (;;) {
        if (problem.isEmpty()) {
            const CValuesLock::Outcome taken = lock.Take(path, gameName, &why);
            if (taken == CValuesLock::Outcome::Held) {
                qCDebug(instanceLog, "this game keeps %s", qPrintable(valuesFile));
                Listen();
                return Start::Keep;
            }
            if (taken == CValuesLock::Outcome::Impossible) problem = QString::fromLocal8Bit(why.c_str());
        }
        const Call call = CallKeeper();
        if (call == Call::Answered) {
            qCInfo(instanceLog, "the game on %s is open already and was asked to come forward", qPrintable(valuesFile));
            return Start::HandedOver;
        }
        // Without a lock, no one can be said to keep the file: one call is all there is.
        if (!problem.isEmpty()) {
            Listen();
            return Start::NoLock;
        }
        if (call == Call::NoOne) {
            const std::string& holder = lock.HolderProgram();
            if ((!holder.empty() && holder != gameName) || keeperWait.hasExpired()) {
                problem = "in use by " + QString::fromStdString(lock.Holder());
                Listen();
                return Start::HeldByOther;
            }
            QThread::msleep(retryMilliseconds);
        }
        // Call::Gone: the keeper ended while it was called; the lock may be free now.
    }
}

CInstanceGuard::Call CInstanceGuard::CallKeeper()
{
    QLocalSocket keeper;
    keeper.connectToServer(socketName);
    if (!keeper.waitForConnected(answerWaitMilliseconds)) return Call::NoOne;
    keeper.write(comeForwardLine);
    while (keeper.bytesToWrite() > 0)
        if (!keeper.waitForBytesWritten(answerWaitMilliseconds)) return Call::Gone;
    while (!keeper.canReadLine()) {
        // A keeper busy opening its window reads the request when it gets to it.
        if (!keeper.waitForReadyRead(answerWaitMilliseconds))
            return keeper.state() == QLocalSocket::ConnectedState ? Call::Answered : Call::Gone;
    }
    return keeper.readLine() == comingLine ? Call::Answered : Call::Gone;
}

void CInstanceGuard::Listen()
{
    // A socket under the name is one a game left when it was killed: no one answered on it.
    QLocalServer::removeServer(socketName);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketName))
        qCWarning(instanceLog, "a second start on %s cannot call this game forward: %s", qPrintable(valuesFile),
                  qPrintable(server.errorString()));
}

void CInstanceGuard::OnConnection()
{
    while (QLocalSocket* caller = server.nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller]() {
            if (!caller->canReadLine()) return;
            if (caller->readLine() == comeForwardLine) {
                caller->write(comingLine);
                caller->flush();
                qCDebug(instanceLog, "a second start on %s asked this game to come forward", qPrintable(valuesFile));
                emit comeForward();
            }
            caller->disconnectFromServer();
        });
    }
}
