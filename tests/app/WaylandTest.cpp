// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a real Wayland compositor (WaylandTest.sh starts one): full screen on and
// off, by F11 and by Escape, fifty times, with nothing in the log, and the machine on
// screen again each time it is back in its window.

#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "platform/CInstantFrameClock.h"
#include "tests/app/CTestedDlg.h"

namespace {

QStringList logged;

void Log(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) logged << text;
}

// The compositor's whole output, as weston-screenshooter takes it.
QImage Screen()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start("weston-screenshooter", QStringList());
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
    const QStringList shots = QDir(folder.path()).entryList({"*.png"});
    return shots.isEmpty() ? QImage() : QImage(folder.path() + "/" + shots.first());
}

// The compositor's output once it has settled: two pictures in a row the same, the
// window's last frame presented. None where no picture can be taken.
QImage SettledScreen()
{
    QImage last = Screen();
    for (QDeadlineTimer waited(patienceMilliseconds); !last.isNull() && !waited.hasExpired();) {
        const QImage now = Screen();
        if (now == last) return now;
        last = now;
    }
    return {};
}

// Pixels of pure black: the cabinet round the machine in full screen, and a window that
// shows nothing.
long Black(const QImage& image)
{
    long black = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) black += (rgb.pixel(x, y) & 0xffffff) == 0 ? 1 : 0;
    return black;
}

TEST(Wayland, FullScreenOnAndOffFiftyTimesByF11AndByEscape)
{
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland")) << "run by WaylandTest.sh";
    CTestedDlg dlg(std::make_unique<CInstantFrameClock>());
    dlg.Presentation().StopTimer();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, patienceMilliseconds));
    const QImage before = SettledScreen();
    ASSERT_FALSE(before.isNull()) << "weston-screenshooter took no picture, or never the same twice";
    const QSize windowed = dlg.size();

    auto fullScreen = [&dlg]() { return (dlg.windowHandle()->windowStates() & Qt::WindowFullScreen) != 0; };
    // F11 is the shortcut of "Pantalla completa", which a headless compositor, with no
    // keyboard to give the window, never makes active: the item itself stands for it.
    QAction* f11 = dlg.Menus().FullScreenAction();
    ASSERT_EQ(f11->shortcut(), QKeySequence(Qt::Key_F11));
    for (int trip = 0; trip < 50; ++trip) {
        SCOPED_TRACE(trip);
        f11->trigger();
        ASSERT_TRUE(QTest::qWaitFor(fullScreen, patienceMilliseconds)) << "the compositor never made it full screen";
        if (trip % 2)
            f11->trigger();
        else
            QTest::keyClick(&dlg, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !fullScreen() && dlg.isVisible() && dlg.size() == windowed; },
                                    patienceMilliseconds))
            << "not back in the window";
        EXPECT_TRUE(dlg.MenuBar()->isVisible());
    }
    const QImage after = SettledScreen();
    ASSERT_FALSE(after.isNull()) << "weston-screenshooter took no picture, or never the same twice";
    // The machine is on screen again, not a black window: no more black than at the start.
    EXPECT_LE(Black(after), Black(before) + Black(before) / 10 + 1000);
    EXPECT_TRUE(logged.isEmpty()) << logged.join('\n').toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir state, cache, settings, folder;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QDir::setCurrent(folder.path());
    qInstallMessageHandler(Log);
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
