// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include "app/CInstanceGuard.h"
#include "app/CKavrimApp.h"
#include "app/CNoticeStrip.h"
#include "app/CValuesKeeper.h"
#include "machine/CValuesLock.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"
#include "tests/app/CQuickSoundDlg.h"
#include "tests/app/PaidRounds.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/WithoutRootOverride.h"

namespace {

// Warnings logged under kavrim.values while a test runs.
QStringList valuesWarnings;
void CollectValuesWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && context.category != nullptr && QLatin1String(context.category) == "kavrim.values")
        valuesWarnings << text;
}

// "Permission denied", in the language the system speaks to the test.
QString PermissionDenied()
{
    return QString::fromLocal8Bit(std::strerror(EACCES));
}

// The surroundings fail the machine: its folder, its values file, its sounds. The game goes
// on; when its counters cannot be kept, the player is told once, in the window, and the log
// says why.
struct FaultsTest : WindowFixture {
    bool boxShown = false;
    QtMessageHandler previousHandler = nullptr;

    void SetUp() override
    {
        WindowFixture::SetUp();
        valuesWarnings.clear();
        previousHandler = qInstallMessageHandler(CollectValuesWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        WindowFixture::TearDown();
    }

    // Opens the window, noting any modal box that its start shows (and closing it).
    // A guard joins the window as the game's start joins it.
    void OpenWatchingForBoxes(const QString& valuesFile = QString(), CInstanceGuard* guard = nullptr)
    {
        QTimer::singleShot(0, [this]() {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        dlg = std::make_unique<CQuickSoundDlg>(std::make_unique<CInstantFrameClock>(), nullptr, valuesFile);
        if (guard != nullptr) CKavrimApp::Attach(*guard, *dlg);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), patienceMilliseconds));
    }

    bool NoticeShown() const { return dlg->NoticeStrip()->isVisible(); }

    // The start-up spin (once), then rounds of paid plays, with whatever a win or an offer
    // asks for in between; every paid play must still count.
    void PlayRounds(int rounds)
    {
        if (!dlg->Widgets().playButton->isEnabled()) {
            SeedRoll(99);
            dlg->OnTimer();
            ASSERT_TRUE(dlg->Widgets().playButton->isEnabled());
        }
        for (int round = 0; round < rounds; ++round) {
            const int plays = dlg->Machine().totalPlays;
            if (PlayOneRound(*dlg)) {
                ASSERT_EQ(dlg->Machine().totalPlays, plays + 1) << "round " << round;
            }
            ASSERT_EQ(std::int64_t{dlg->Machine().totalPlays},
                      std::int64_t{dlg->Machine().bankUnits} + dlg->Machine().potUnits + dlg->Machine().paidUnits);
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
};

// The state folder is used when the folder the game starts in holds no values file; the
// file and its folder appear at the first save, and a file already in the starting folder
// keeps being used.
TEST_F(FaultsTest, TheCountersLiveInTheStateFolderUnlessTheStartingFolderHasThem)
{
    const QString state = folder.path() + "/state";
    const QByteArray previous = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.toLocal8Bit());
    const QString kept = state + "/kavrim/KRVMvalues.ram";

    OpenWatchingForBoxes();
    EXPECT_EQ(dlg->Values().Path(), kept);
    EXPECT_FALSE(QFileInfo::exists(state));  // nothing is made before the first save
    PlayRounds(3);
    EXPECT_TRUE(dlg->Values().SaveWorks());
    EXPECT_FALSE(NoticeShown());
    CMachine read;
    EXPECT_EQ(LoadValues(read, QFile::encodeName(kept).constData()), ValuesLoad::Read);
    EXPECT_EQ(read.totalPlays, dlg->Machine().totalPlays);
    EXPECT_FALSE(QFileInfo::exists(valuesFileName));
    dlg.reset();

    // A file in the starting folder is the machine's, as it always was.
    CMachine here;
    here.bonus = 7;
    ASSERT_TRUE(SaveValues(here, valuesFileName));
    OpenWatchingForBoxes();
    EXPECT_EQ(dlg->Values().Path(), QDir::current().absoluteFilePath(valuesFileName));
    EXPECT_EQ(dlg->Machine().bonus, 7);
    dlg.reset();

    // A state variable that is not an absolute path is no place at all: the home's is used.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(CValuesKeeper::StateFile(), QDir::homePath() + "/.local/state/kavrim/KRVMvalues.ram");
    qputenv("XDG_STATE_HOME", previous);
}

// Folders no one may write in, root included: one removed under the running game, the
// kernel's own, and a state folder that cannot be made. The player is told once where the
// counters cannot be kept, the log says why once, and the game goes on.
TEST_F(FaultsTest, AFolderThatCannotBeWrittenIsToldOnceAndTheGameGoesOn)
{
    struct Case {
        const char* what;
        std::function<QString(const QString&)> enter;  // returns the values file the game is given
    };
    const Case cases[] = {
        {"a removed folder",
         [](const QString& base) {
             const QString gone = base + "/gone";
             QDir().mkdir(gone);
             QDir::setCurrent(gone);
             QDir().rmdir(gone);
             return gone + "/" + valuesFileName;
         }},
        {"/proc", [](const QString&) { return QString("/proc/") + valuesFileName; }},
        {"a state folder that cannot be made",
         [](const QString&) {
             qputenv("XDG_STATE_HOME", "/proc/no-state-here");
             return QString();
         }},
    };
    const QByteArray previousState = qgetenv("XDG_STATE_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxShown = false;
        valuesWarnings.clear();
        const QString named = c.enter(folder.path());
        OpenWatchingForBoxes(named);
        EXPECT_FALSE(boxShown);
        EXPECT_TRUE(dlg->Values().SaveWorks());  // nothing tried yet
        const QSize windowSize = dlg->size();
        const QPoint machineAt = dlg->Surface()->mapTo(dlg.get(), QPoint());
        PlayRounds(30);
        EXPECT_GT(dlg->Machine().totalPlays, 0);
        EXPECT_FALSE(QFileInfo::exists(dlg->Values().Path()));
        EXPECT_FALSE(dlg->Values().SaveWorks());
        EXPECT_TRUE(NoticeShown());
        EXPECT_TRUE(dlg->NoticeStrip()->Text().contains(QFileInfo(dlg->Values().Path()).path()));
        // The notice takes the menu bar's free room: the menus and the machine stay put.
        RunWhatIsQueued();
        EXPECT_EQ(dlg->size(), windowSize);
        EXPECT_EQ(dlg->Surface()->mapTo(dlg.get(), QPoint()), machineAt);
        const QRect inBar = dlg->NoticeStrip()->geometry().translated(-dlg->MenuBar()->pos());
        for (QAction* menu : dlg->MenuBar()->actions())
            EXPECT_LT(dlg->MenuBar()->actionGeometry(menu).right(), inBar.left());
        EXPECT_LE(inBar.right(), dlg->MenuBar()->width());
        EXPECT_EQ(inBar.top(), 0);
        EXPECT_EQ(valuesWarnings.size(), 1) << valuesWarnings.join('\n').toStdString();

        // Full screen hides the menu bar, and the notice with it; back in the window, both return.
        dlg->OnFullScreenCommand();
        EXPECT_FALSE(NoticeShown());
        dlg->OnFullScreenCommand();
        EXPECT_TRUE(NoticeShown());

        // Closed by the player, it stays closed while the saves keep failing.
        QTest::mouseClick(dlg->NoticeStrip()->CloseButton(), Qt::LeftButton);
        PlayRounds(10);
        EXPECT_FALSE(NoticeShown());
        EXPECT_EQ(valuesWarnings.size(), 1);
        dlg.reset();
        QDir::setCurrent(folder.path());
        qputenv("XDG_STATE_HOME", previousState);
    }
}

// A state folder that may not be written: what the player and the log are told is why the
// counters' folder cannot be made there, not that the file is missing in it.
TEST_F(FaultsTest, AFailedSaveGivesTheFoldersReason)
{
    const QString readOnly = folder.path() + "/read-only";
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray previousState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", readOnly.toLocal8Bit());
    {
        CWithoutRootOverride asAPlayer;
        OpenWatchingForBoxes();
        PlayRounds(3);
    }
    qputenv("XDG_STATE_HOME", previousState);
    const QString why = "cannot make the folder " + readOnly + "/kavrim: " + PermissionDenied();
    ASSERT_EQ(valuesWarnings.size(), 1);
    EXPECT_TRUE(valuesWarnings[0].endsWith(why)) << valuesWarnings[0].toStdString();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(dlg->NoticeStrip()->toolTip(), dlg->Values().Path() + ": " + why);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A values file that another program keeps (kavrim-sim plays on it) and that cannot call
// the game forward: the game opens on its counters, never writes to it, and tells the player
// who keeps it.
TEST_F(FaultsTest, AFileAnotherProgramKeepsIsReadAndNeverWritten)
{
    const QString values = folder.path() + "/" + valuesFileName;
    CMachine saved;
    saved.totalPlays = saved.bankUnits = 40;
    ASSERT_TRUE(SaveValues(saved, QFile::encodeName(values).constData()));
    QFile file(values);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    CValuesLock simulator;
    ASSERT_EQ(simulator.Take(values.toStdString(), "kavrim-sim"), CValuesLock::Outcome::Held);

    CInstanceGuard guard(values, false);
    ASSERT_EQ(guard.Claim(), CInstanceGuard::Start::HeldByOther);
    OpenWatchingForBoxes(values, &guard);
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(dlg->Machine().totalPlays, 40);
    EXPECT_TRUE(NoticeShown());
    PlayRounds(10);
    EXPECT_GT(dlg->Machine().totalPlays, 40);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(dlg->Values().SaveWorks());
    EXPECT_EQ(dlg->NoticeStrip()->toolTip(),
              values + ": in use by kavrim-sim (process " + QString::number(QCoreApplication::applicationPid()) + ")");
    EXPECT_EQ(valuesWarnings.size(), 1) << valuesWarnings.join('\n').toStdString();
}

// A folder where no lock can be made: the player is told at the start, before any save,
// and the game plays on.
TEST_F(FaultsTest, AFolderWhereNoLockCanBeMadeIsToldAtTheStart)
{
    const QString readOnly = folder.path() + "/read-only";
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const QString values = readOnly + "/" + valuesFileName;
    {
        CWithoutRootOverride asAPlayer;
        CInstanceGuard guard(values, false);
        ASSERT_EQ(guard.Claim(), CInstanceGuard::Start::NoLock);
        OpenWatchingForBoxes(values, &guard);
        EXPECT_TRUE(NoticeShown());
        EXPECT_EQ(dlg->NoticeStrip()->toolTip(),
                  values + ": no lock can be made in " + readOnly + ": " + PermissionDenied());
        PlayRounds(5);
    }
    EXPECT_GT(dlg->Machine().totalPlays, 0);
    EXPECT_TRUE(NoticeShown());
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A values file that is not a regular file: the machine starts new at once (a named pipe
// does not hold it), says so, and leaves the thing exactly as it found it.
TEST_F(FaultsTest, AValuesFileThatIsNotAFileStartsANewMachineAndIsLeftAlone)
{
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a named pipe", []() { ::mkfifo(valuesFileName, 0644); }},
        {"a folder", []() { QDir().mkdir(valuesFileName); }},
        {"a link to a device", []() { EXPECT_EQ(::symlink("/dev/zero", valuesFileName), 0); }},
        {"a link to itself", []() { EXPECT_EQ(::symlink(valuesFileName, valuesFileName), 0); }},
        {"a link into nowhere", []() { EXPECT_EQ(::symlink("missing/KRVMvalues.ram", valuesFileName), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxShown = false;
        valuesWarnings.clear();
        c.make();
        struct stat before {};
        ASSERT_EQ(::lstat(valuesFileName, &before), 0);
        const QString linkBefore = QFileInfo(valuesFileName).symLinkTarget();

        OpenWatchingForBoxes();
        EXPECT_FALSE(boxShown);
        EXPECT_EQ(dlg->Values().Path(), QDir::current().absoluteFilePath(valuesFileName));
        EXPECT_EQ(dlg->Machine().totalPlays, 0);
        EXPECT_EQ(dlg->Machine().bonus, 0);
        EXPECT_TRUE(NoticeShown());
        EXPECT_FALSE(dlg->Values().SaveWorks());
        PlayRounds(20);
        EXPECT_EQ(valuesWarnings.size(), 1) << valuesWarnings.join('\n').toStdString();

        struct stat after {};
        ASSERT_EQ(::lstat(valuesFileName, &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QFileInfo(valuesFileName).symLinkTarget(), linkBefore);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{valuesFileName});
        dlg.reset();
        QFile::remove(valuesFileName);
        QDir().rmdir(valuesFileName);
    }
}

// The file turns into a folder while the game runs: the player is told; once it is a file
// again, the next save holds every play, lost meanwhile or not, and the notice goes.
TEST_F(FaultsTest, SavesBlockedDuringTheGameCatchUpWhenTheFileCanBeWrittenAgain)
{
    OpenWatchingForBoxes(folder.path() + "/" + valuesFileName);
    PlayRounds(5);
    EXPECT_FALSE(NoticeShown());
    ASSERT_TRUE(QFile::remove(valuesFileName));
    ASSERT_TRUE(QDir().mkdir(valuesFileName));
    PlayRounds(10);
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(dlg->Values().SaveWorks());
    ASSERT_TRUE(QDir().rmdir(valuesFileName));
    PlayRounds(1);
    EXPECT_TRUE(dlg->Values().SaveWorks());
    EXPECT_FALSE(NoticeShown());
    CMachine read;
    LoadValues(read, valuesFileName);
    EXPECT_TRUE(read.VerifyValues());
    EXPECT_EQ(read.totalPlays, dlg->Machine().totalPlays);
    EXPECT_EQ(read.bankUnits, dlg->Machine().bankUnits);
}

// A file size limit (as a full disk would) stops the saves, not the game: the window does
// not die of SIGXFSZ, tells the player, and the last file written stays byte for byte with
// nothing left beside it.
TEST_F(FaultsTest, AFileSizeLimitStopsTheSavesNotTheGame)
{
    OpenWatchingForBoxes(folder.path() + "/" + valuesFileName);
    PlayRounds(3);
    QFile file(valuesFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const rlimit small = {8, previous.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    PlayRounds(5);
    ::setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(dlg->Values().SaveWorks());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{valuesFileName});
}

// A wave file that is not there plays nothing and returns, in every mode, and the sounds
// that are there still play afterwards.
TEST_F(FaultsTest, AMissingWaveFilePlaysNothingAndReturns)
{
    ASSERT_TRUE(CSound::Find("no-such-sound.wav").isEmpty());
    ASSERT_FALSE(CSound::Find("stop.wav").isEmpty());
    CSound sound;
    for (CSound::Mode mode : {CSound::Async, CSound::Sync, CSound::Loop}) sound.Play("no-such-sound.wav", mode);
    sound.Play("stop.wav", CSound::Sync);
    sound.Stop();
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"no-such-sound.wav Async", "no-such-sound.wav Sync",
                                                     "no-such-sound.wav Loop", "stop.wav Sync", "stop"}));
}

// No audio device that SDL can open: the game plays on silently, and a sound the player
// waits for still takes its length.
TEST_F(FaultsTest, WithoutAnAudioDeviceTheGamePlaysOnSilently)
{
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-device");
    {
        CSound sound;
        EXPECT_GE(sound.Play("stop.wav", CSound::Sync), std::chrono::milliseconds(50));
        sound.Play("loro.wav", CSound::Loop);
        sound.Stop();
        EXPECT_TRUE(sound.Driver().empty());
    }

    // And the window plays its game so.
    OpenWatchingForBoxes();
    PlayRounds(5);
    EXPECT_TRUE(dlg->Sound().Driver().empty());
    qputenv("SDL_AUDIODRIVER", previous);
}

}  // namespace
