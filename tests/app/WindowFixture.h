// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "machine/ValuesFile.h"
#include "platform/CInstantFrameClock.h"
#include "tests/app/CTestedDlg.h"
#include "tests/support/Patience.h"

// A main window on an instant clock, started in a fresh current folder with a fresh state
// folder, so that its values file and its sessions, wherever the window keeps them, are the
// test's own. The state folder stands apart, so the current folder holds only what the
// test puts there.
struct WindowFixture : ::testing::Test {
    QTemporaryDir folder;
    QTemporaryDir state;
    QTemporaryDir settingsFolder;  // each test's window starts with no setting of the player
    QString previousFolder = QDir::currentPath();
    QByteArray previousState = qgetenv("XDG_STATE_HOME");
    std::unique_ptr<CTestedDlg> dlg;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid() && state.isValid() && settingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QDir::setCurrent(folder.path());
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    }
    void TearDown() override
    {
        dlg.reset();
        QDir::setCurrent(previousFolder);
        qputenv("XDG_STATE_HOME", previousState);
    }

    // Creates the window (which reads the values file) and shows it.
    void Open()
    {
        dlg = std::make_unique<CTestedDlg>(std::make_unique<CInstantFrameClock>());
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), patienceMilliseconds));
    }

    // Lets the event loop run until `done`; false if it has not come within `milliseconds`.
    static bool WaitUntil(const std::function<bool()>& done, int milliseconds = patienceMilliseconds)
    {
        return QTest::qWaitFor(done, milliseconds);
    }
    // Lets the event loop run what it holds now: whatever a press, a tick or a sequence's end
    // left behind to come after it. A test that something does not happen looks after this.
    static void RunWhatIsQueued()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

    // What the client area shows in a rectangle of logical pixels.
    QImage Shown(const QRect& area) const
    {
        return dlg->Surface()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Plain(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }
};
