// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "machine/Roll.h"
#include "machine/ValuesFile.h"
#include "tests/app/CQuickSoundDlg.h"
#include "tests/app/WindowFixture.h"

namespace {

// The surroundings fail the machine: its folder, its values file, its sounds. The game goes
// on as if nothing happened and tells the player nothing.
struct FaultsTest : WindowFixture {
    bool boxShown = false;

    // Opens the window, noting any modal box that its start shows (and closing it).
    void OpenWatchingForBoxes()
    {
        QTimer::singleShot(0, [this]() {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        dlg = std::make_unique<CQuickSoundDlg>(std::make_unique<CInstantFrameClock>());
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }

    // The start-up spin (once), then rounds of paid plays, with whatever a win or an offer
    // asks for in between; every paid play must still count.
    void PlayRounds(int rounds)
    {
        if (!dlg->ui.playButton->isEnabled()) {
            SeedRoll(99);
            dlg->OnTimer();
            ASSERT_TRUE(dlg->ui.playButton->isEnabled());
        }
        for (int round = 0; round < rounds; ++round) {
            const CMachine& m = dlg->machine;
            const int plays = m.totalPlays;
            if (m.upperState >= UpperMegapot) {
                // A feature of the upper game runs: its timer and the upper button end it.
                if (dlg->timer.isActive()) dlg->OnTimer();
                QTest::mouseClick(dlg->ui.upperButton, Qt::LeftButton);
            } else if (m.baseState == BaseNudgesOffered || m.baseState == BaseHoldsOffered) {
                QTest::mouseClick(dlg->ui.playButton, Qt::LeftButton);
            } else if (m.baseState != BaseIdle || m.upperState != UpperIdle) {
                QTest::mouseClick(dlg->ui.collectButton, Qt::LeftButton);
            } else {
                QTest::mouseClick(dlg->ui.playButton, Qt::LeftButton);
                ASSERT_EQ(m.totalPlays, plays + 1) << "round " << round;
            }
            ASSERT_EQ(std::int64_t{dlg->machine.totalPlays},
                      std::int64_t{dlg->machine.bankUnits} + dlg->machine.potUnits + dlg->machine.paidUnits);
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
};

// Folders no one may write in, root included: one removed under the running game, and the
// kernel's own.
TEST_F(FaultsTest, AFolderThatCannotBeWrittenLetsTheGameGoOnSilently)
{
    struct Case {
        const char* what;
        std::function<QString(const QString&)> enter;  // returns the folder the game runs in
    };
    const Case cases[] = {
        {"a removed folder",
         [](const QString& base) {
             const QString gone = base + "/gone";
             QDir().mkdir(gone);
             QDir::setCurrent(gone);
             QDir().rmdir(gone);
             return gone;
         }},
        {"/proc",
         [](const QString&) {
             QDir::setCurrent("/proc");
             return QString("/proc");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxShown = false;
        const QString folderUsed = c.enter(folder.path());
        OpenWatchingForBoxes();
        EXPECT_FALSE(boxShown);
        PlayRounds(30);
        EXPECT_GT(dlg->machine.totalPlays, 0);
        EXPECT_FALSE(QFileInfo::exists(folderUsed + "/" + CKavrimDlg::valuesFile));
        dlg.reset();
        QDir::setCurrent(folder.path());
    }
}

// A values file the machine cannot read: it starts new, silently, and its saves either
// replace the obstacle or fail without a word.
TEST_F(FaultsTest, AValuesFileThatCannotBeReadStartsANewMachineSilently)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        bool replacedBySave;
    };
    const Case cases[] = {
        {"a folder", []() { QDir().mkdir(CKavrimDlg::valuesFile); }, false},
        {"a link to itself", []() { ::symlink(CKavrimDlg::valuesFile, CKavrimDlg::valuesFile); }, true},
        {"a link into nowhere", []() { ::symlink("missing/KRVMvalues.ram", CKavrimDlg::valuesFile); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxShown = false;
        c.make();
        OpenWatchingForBoxes();
        EXPECT_FALSE(boxShown);
        EXPECT_EQ(dlg->machine.totalPlays, 0);
        EXPECT_EQ(dlg->machine.bonus, 0);
        PlayRounds(20);

        const QFileInfo file(CKavrimDlg::valuesFile);
        if (c.replacedBySave) {
            // The save put a real file in the obstacle's place.
            ASSERT_TRUE(file.isFile() && !file.isSymLink());
            CMachine read;
            LoadValues(read, CKavrimDlg::valuesFile);
            EXPECT_TRUE(read.VerifyValues());
            EXPECT_EQ(read.totalPlays, dlg->machine.totalPlays);
        } else {
            EXPECT_TRUE(file.isDir());
        }
        dlg.reset();
        QFile::remove(CKavrimDlg::valuesFile);
        QDir().rmdir(CKavrimDlg::valuesFile);
    }
}

// The file turns into a folder while the game runs: saves fail silently; once it is a file
// again, the next save holds every play, lost meanwhile or not.
TEST_F(FaultsTest, SavesBlockedDuringTheGameCatchUpWhenTheFileCanBeWrittenAgain)
{
    OpenWatchingForBoxes();
    PlayRounds(5);
    ASSERT_TRUE(QFile::remove(CKavrimDlg::valuesFile));
    ASSERT_TRUE(QDir().mkdir(CKavrimDlg::valuesFile));
    PlayRounds(10);
    EXPECT_FALSE(boxShown);
    ASSERT_TRUE(QDir().rmdir(CKavrimDlg::valuesFile));
    PlayRounds(1);
    CMachine read;
    LoadValues(read, CKavrimDlg::valuesFile);
    EXPECT_TRUE(read.VerifyValues());
    EXPECT_EQ(read.totalPlays, dlg->machine.totalPlays);
    EXPECT_EQ(read.bankUnits, dlg->machine.bankUnits);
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
        const auto start = std::chrono::steady_clock::now();
        sound.Play("stop.wav", CSound::Sync);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
        sound.Play("loro.wav", CSound::Loop);
        sound.Stop();
        EXPECT_TRUE(sound.Driver().empty());
    }

    // And the window plays its game so.
    OpenWatchingForBoxes();
    PlayRounds(5);
    EXPECT_TRUE(dlg->sound.Driver().empty());
    qputenv("SDL_AUDIODRIVER", previous);
}

}  // namespace
