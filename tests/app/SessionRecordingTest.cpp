// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sessions in the real window: recorded as a player clicks, into the state folder or a file
// of the player's, replayed with no window to the very same counters at every checkpoint,
// and replayed in the window from their own counters without touching the player's.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "app/CNoticeStrip.h"
#include "app/CSettings.h"
#include "tests/app/CQuickSoundDlg.h"
#include "tests/app/ScriptedPlayer.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/RecordedSession.h"

namespace {

struct SessionRecordingTest : WindowFixture {
    QString SessionsFolder() const { return state.path() + "/kavrim/sessions"; }

    QStringList Sessions() const { return QDir(SessionsFolder()).entryList(QDir::Files, QDir::Name); }

    // Opens the window as asked, with no wait for the sounds that hold the game.
    void OpenWith(const SessionChoice& choice = SessionChoice())
    {
        dlg = std::make_unique<CQuickSoundDlg>(std::make_unique<CInstantFrameClock>(), nullptr, QString(), choice);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), patienceMilliseconds));
    }
    // And lets the start-up spin run.
    void OpenAndWaitForTheButtons(const SessionChoice& choice = SessionChoice())
    {
        OpenWith(choice);
        ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->isEnabled(); }));
    }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Paid plays, with "JUGAR" also ending what a play offers and "COBRAR" taking a prize.
    void PaidPlays(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int before = dlg->Machine().totalPlays;
            for (int press = 0; press < 10 && dlg->Machine().totalPlays == before; ++press) {
                const int state = dlg->Machine().baseState;
                Click(state == BasePrizeShowing || state == BasePrizeRaised ? dlg->Widgets().collectButton
                                                                            : dlg->Widgets().playButton);
            }
        }
    }

    QAction* RecordingItem() const
    {
        for (QAction* menu : dlg->MenuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "&Grabar las partidas") return item;
        return nullptr;
    }
};

// A player who clicks at random, lets the game timer tick and now and then chooses another
// reel speed: holds, nudges, gambles, the upper game and its features all come.
void PlayAtRandom(CSessionDriver& player, CTestedDlg& dlg, int actions)
{
    std::mt19937 random(3);
    for (int i = 0; i < actions; ++i) {
        switch (random() % 20) {
        case 0: dlg.ReelSpeed() = 3 + static_cast<int>(random() % 2); break;  // as "Velocidad" would
        case 1:
        case 2:
        case 3: player.Collect(); break;
        case 4:
        case 5:
        case 6:
        case 7: player.Upper(); break;
        case 8:
        case 9:
        case 10: player.Reel(static_cast<int>(random() % 3) + 1); break;
        case 11:
        case 12:
        case 13: player.Tick(); break;
        default: player.Play(); break;
        }
    }
}

// The strongest statement that what a player sees is what the simulator measures: three
// sessions played with real clicks in the window replay with no window to every checkpoint
// and to the same machine.
TEST_F(SessionRecordingTest, WhatIsPlayedInTheWindowReplaysHeadlessToEveryCheckpoint)
{
    struct Case {
        const char* what;
        CMachine start;
        unsigned int seed;
        std::function<void(CWindowDriver&)> play;
        int checkpoints;  // at least
    };
    const Case cases[] = {
        {"holds, nudges, a won gamble, collects", BaseStart(), 8,
         [](CWindowDriver& player) { PlayBaseSession(player, 40); }, 12},
        {"the upper game, a megapot and a surprise", UpperStart(), 2,
         [](CWindowDriver& player) { PlayUpperSession(player, 80); }, 40},
        {"clicks at random", RichMachine(), 5, [this](CWindowDriver& player) { PlayAtRandom(player, *dlg, 300); }, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMachine start = c.start;
        ASSERT_TRUE(SaveValues(start, valuesFileName));
        OpenAndWaitForTheButtons();
        SeedRoll(c.seed);
        dlg->ReelSpeed() = 4;  // the fastest spins: the test waits for every frame
        CWindowDriver player(*dlg);
        player.transcribes = false;
        c.play(player);
        const CMachine played = dlg->Machine();
        const std::string path = QFile::encodeName(dlg->Recording().Path()).toStdString();
        dlg.reset();

        ReplayedSession replayed(path);
        EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Ended) << replayed.replay.Why();
        EXPECT_GE(replayed.replay.Checkpoints(), c.checkpoints);
        EXPECT_EQ(PersistedValues(replayed.machine), PersistedValues(played));
        EXPECT_EQ(replayed.machine.upperState, played.upperState);
        EXPECT_EQ(replayed.machine.baseState, played.baseState);
        ASSERT_TRUE(QFile::remove(valuesFileName));
    }
}

TEST_F(SessionRecordingTest, TheGameRecordsIntoTheStateFolderAndKeepsTheLastTwenty)
{
    ASSERT_TRUE(QDir().mkpath(SessionsFolder()));
    auto touch = [&](const QString& name) {
        QFile file(SessionsFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    for (int i = 0; i < 24; ++i) touch(QString("kavrim-2020-01-01-0000%1.session").arg(i, 2, 10, QChar('0')));
    touch("kavrim-mine.session");  // named by someone else: never removed
    touch("notes.txt");

    // A run without a press leaves no session.
    OpenAndWaitForTheButtons();
    dlg.reset();
    EXPECT_EQ(Sessions().size(), 26);

    OpenAndWaitForTheButtons();
    Click(dlg->Widgets().playButton);
    Click(dlg->Widgets().playButton);
    const QString path = dlg->Recording().Path();
    EXPECT_TRUE(path.startsWith(SessionsFolder() + "/kavrim-")) << path.toStdString();
    dlg.reset();

    // The new one and the 19 latest before it; the five oldest went.
    QStringList kept = Sessions();
    EXPECT_EQ(kept.size(), 22);
    EXPECT_TRUE(kept.contains(QFileInfo(path).fileName()));
    EXPECT_TRUE(kept.contains("kavrim-mine.session"));
    EXPECT_TRUE(kept.contains("notes.txt"));
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(kept.contains(QString("kavrim-2020-01-01-0000%1.session").arg(i, 2, 10, QChar('0'))), i >= 5) << i;

    // The start-up spin's tick comes before the first press.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("kavrim-session 1\nprogram "));
    EXPECT_TRUE(text.contains("\n1 play\n= ")) << text.toStdString();
}

TEST_F(SessionRecordingTest, RecordingTurnedOffStopsAtOnceAndStaysOffUntilTurnedOn)
{
    OpenAndWaitForTheButtons();
    Click(dlg->Widgets().playButton);
    const QString path = dlg->Recording().Path();
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, 0);
    QAction* item = RecordingItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(CSettings().RecordsSessions());
    for (int i = 0; i < 3; ++i) Click(dlg->Widgets().playButton);
    EXPECT_EQ(QFileInfo(path).size(), size);
    dlg.reset();

    OpenAndWaitForTheButtons();
    EXPECT_FALSE(RecordingItem()->isChecked());
    Click(dlg->Widgets().playButton);
    EXPECT_TRUE(dlg->Recording().Path().isEmpty());
    // Turned on after the first press: from the next start.
    RecordingItem()->trigger();
    EXPECT_TRUE(CSettings().RecordsSessions());
    Click(dlg->Widgets().playButton);
    EXPECT_TRUE(dlg->Recording().Path().isEmpty());
    dlg.reset();
    EXPECT_EQ(Sessions(), QStringList{QFileInfo(path).fileName()});
}

// A file size limit, as a full disk would: the game plays on, the strip says so once, and
// the file keeps whole lines, which replay.
TEST_F(SessionRecordingTest, ARecordingThatCannotBeWrittenIsToldOnceAndTheGamePlaysOn)
{
    SessionChoice choice;
    choice.recordFile = folder.path() + "/named.session";
    OpenAndWaitForTheButtons(choice);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const rlimit small = {600, previous.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    PaidPlays(40);
    EXPECT_TRUE(dlg->NoticeStrip()->isVisible());
    EXPECT_EQ(dlg->NoticeStrip()->Text(),
              QString::fromUtf8("No se puede grabar la partida en %1").arg(choice.recordFile));
    EXPECT_EQ(dlg->NoticeStrip()->toolTip(), choice.recordFile + ": " + QString::fromLocal8Bit(std::strerror(EFBIG)));
    QTest::mouseClick(dlg->NoticeStrip()->CloseButton(), Qt::LeftButton);
    PaidPlays(10);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(dlg->NoticeStrip()->isVisible());
    EXPECT_EQ(dlg->Machine().totalPlays, 50);
    dlg.reset();

    EXPECT_LE(QFileInfo(choice.recordFile).size(), 600);
    ReplayedSession replayed(QFile::encodeName(choice.recordFile).toStdString());
    EXPECT_EQ(replayed.replay.Now(), CSessionReplay::State::Ended) << replayed.replay.Why();
    EXPECT_GT(replayed.machine.totalPlays, 5);
}

TEST_F(SessionRecordingTest, TheWindowReplaysASessionFromItsOwnCountersAndSavesNothing)
{
    const QString file = folder.path() + "/recorded.session";
    CMachine end;
    ASSERT_TRUE(RecordSession(QFile::encodeName(file).toStdString(), RichMachine(), 4, 30, &end));
    // The player's own machine, which a replay leaves alone.
    CMachine mine;
    mine.bonus = 3;
    ASSERT_TRUE(SaveValues(mine, valuesFileName));
    QFile values(valuesFileName);
    ASSERT_TRUE(values.open(QIODevice::ReadOnly));
    const QByteArray before = values.readAll();
    values.close();

    OpenWith({QString(), file, 100});
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Mirvo Slot Machine - repetición de recorded.session ×100"));
    EXPECT_EQ(dlg->Machine().totalPlays, RichMachine().totalPlays);
    EXPECT_FALSE(RecordingItem()->isEnabled());
    // The player's clicks meanwhile reach nothing.
    for (int i = 0; i < 20 && dlg->Replay()->Running(); ++i) {
        Click(dlg->Widgets().playButton);
        Click(dlg->Widgets().collectButton);
        QTest::qWait(20);
    }
    ASSERT_TRUE(WaitUntil([&]() { return !dlg->Replay()->Running(); }));
    EXPECT_EQ(dlg->Replay()->Replay().Now(), CSessionReplay::State::Ended) << dlg->Replay()->Replay().Why();
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Mirvo Slot Machine - repetición terminada"));
    EXPECT_EQ(PersistedValues(dlg->Machine()), PersistedValues(end));
    EXPECT_FALSE(dlg->NoticeStrip()->isVisible());
    EXPECT_FALSE(dlg->Widgets().playButton->isEnabled());
    dlg.reset();

    ASSERT_TRUE(values.open(QIODevice::ReadOnly));
    EXPECT_EQ(values.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(state.path() + "/kavrim"));  // no values, no session
}

TEST_F(SessionRecordingTest, EscapeStopsAReplayAndOneThatPartsWaysSaysWhere)
{
    const QString file = folder.path() + "/recorded.session";
    ASSERT_TRUE(RecordSession(QFile::encodeName(file).toStdString(), RichMachine(), 4, 30));

    OpenWith({QString(), file, 1});
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->Replay()->Stopped());
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Mirvo Slot Machine - repetición detenida"));
    EXPECT_TRUE(dlg->isVisible());
    // Nothing is left to bring the start-up spin's tick or another input: nothing more happens.
    EXPECT_FALSE(dlg->Timer().isActive());
    RunWhatIsQueued();
    EXPECT_EQ(dlg->Machine().totalPlays, RichMachine().totalPlays);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    dlg.reset();

    // The fifth checkpoint's bank one unit up.
    QFile recorded(file);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = recorded.readAll().split('\n');
    recorded.close();
    int line = 0, seen = 0;
    while (seen < 5) seen += lines[line++].startsWith("= ") ? 1 : 0;
    QList<QByteArray> counters = lines[line - 1].split(' ');
    counters[4] = QByteArray::number(counters[4].toInt() + 1);
    lines[line - 1] = counters.join(' ');
    ASSERT_TRUE(recorded.open(QIODevice::WriteOnly | QIODevice::Truncate));
    recorded.write(lines.join('\n'));
    recorded.close();
    const int play = counters[1].toInt() - RichMachine().totalPlays;

    OpenWith({QString(), file, 100});
    ASSERT_TRUE(WaitUntil([&]() { return !dlg->Replay()->Running(); }));
    EXPECT_EQ(dlg->Replay()->Replay().Now(), CSessionReplay::State::Diverged);
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Mirvo Slot Machine - la repetición se aparta de la grabación"));
    EXPECT_TRUE(dlg->NoticeStrip()->isVisible());
    EXPECT_EQ(
        dlg->NoticeStrip()->Text(),
        QString::fromUtf8("La repetición se aparta de la grabación en la jugada %1 (línea %2)").arg(play).arg(line));
    EXPECT_EQ(dlg->Machine().totalPlays, counters[1].toInt()) << "not replayed past it";
}

// --from-play: the plays before it pass at once and unseen as the window opens, and it shows
// the rest from the machine, random source and speed the full replay has there.
TEST_F(SessionRecordingTest, AReplayFromALaterPlayShowsTheRestFromWhereTheFullReplayStands)
{
    const QString file = folder.path() + "/recorded.session";
    CMachine end;
    ASSERT_TRUE(RecordSession(QFile::encodeName(file).toStdString(), RichMachine(), 4, 30, &end));
    const long long first = 21;
    // Where replaying every input leaves the machine before the stake of play 21.
    std::vector<int> there;
    unsigned int rollThere = 0;
    {
        ReplayedSession everyInput(
            QFile::encodeName(file).toStdString(), [&](const CSessionReplay& replay, const CMachine& m) {
                return replay.Plays() >= first - 1 && m.baseState == BaseIdle && m.upperState == UpperIdle;
            });
        there = PersistedValues(everyInput.machine);
        rollThere = RollState();
    }

    // Looked at as the window is made: once shown, a busy machine may already be replaying
    // the next play.
    dlg = std::make_unique<CQuickSoundDlg>(std::make_unique<CInstantFrameClock>(), nullptr, QString(),
                                           SessionChoice{QString(), file, 100, first});
    EXPECT_EQ(PersistedValues(dlg->Machine()), there);
    EXPECT_EQ(RollState(), rollThere);
    EXPECT_EQ(dlg->Replay()->Replay().Plays(), first - 1);
    EXPECT_TRUE(dlg->Machine().messageShown) << "the window's game shows the message line again";
    EXPECT_TRUE(dlg->Replay()->Running());
    // The first input shown is the stake of play 21.
    const int playsBefore = dlg->Machine().totalPlays;
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), patienceMilliseconds));
    ASSERT_TRUE(WaitUntil([&]() { return dlg->Machine().totalPlays != playsBefore; }));
    EXPECT_EQ(dlg->Machine().totalPlays, RichMachine().totalPlays + first);
    ASSERT_TRUE(WaitUntil([&]() { return !dlg->Replay()->Running(); }));
    EXPECT_EQ(dlg->Replay()->Replay().Now(), CSessionReplay::State::Ended) << dlg->Replay()->Replay().Why();
    EXPECT_EQ(PersistedValues(dlg->Machine()), PersistedValues(end));
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Mirvo Slot Machine - repetición terminada"));
}

}  // namespace
