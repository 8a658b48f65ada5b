// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window never stops answering: a spin, a roll or a payout sound runs from the event
// loop, and while it runs the game takes nothing else. These run on the real frame clock,
// at the slowest reel speed, so that a spin lasts long enough to press into.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <QAccessible>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "app/CSettings.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"
#include "platform/CRealFrameClock.h"
#include "tests/app/WindowFixture.h"

namespace {

struct SequenceTest : WindowFixture {
    QString sessionFile;

    // The window on the wall clock, its buttons on and its speed the slowest, recording its
    // session; no start-up spin.
    void OpenOnTheRealClock(const CMachine& start = CMachine())
    {
        CMachine saved = start;
        ASSERT_TRUE(SaveValues(saved, valuesFileName));
        sessionFile = folder.path() + "/played.session";
        dlg = std::make_unique<CTestedDlg>(std::make_unique<CRealFrameClock>(), nullptr, QString(),
                                           SessionChoice{sessionFile, QString(), 1.0});
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), patienceMilliseconds));
        dlg->Presentation().StopTimer();
        dlg->ReelSpeed() = 0;
        dlg->Presentation().EnableGameButtons(true);
        SeedRoll(5);
    }

    // The input lines of the recorded session: "play", "collect"...
    QStringList Inputs() const
    {
        QFile file(sessionFile);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList inputs;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() >= 2 && !words[0].isEmpty() && std::isdigit(static_cast<unsigned char>(words[0][0])))
                inputs << QString::fromLatin1(line.mid(words[0].size() + 1));
        }
        return inputs;
    }

    // Lets the event loop run until the spin under way has shown `frames` more frames.
    bool FramesLater(long long frames)
    {
        const long long shown = dlg->Presentation().FramesShown();
        return WaitUntil([&]() { return dlg->Presentation().FramesShown() >= shown + frames; });
    }

    CMachine Saved() const
    {
        CMachine read;
        LoadValues(read, QFile::encodeName(dlg ? dlg->Values().Path() : folder.path() + "/" + valuesFileName));
        return read;
    }
};

// A bank that pays every base prize.
CMachine RichMachine()
{
    CMachine m;
    m.totalPlays = m.bankUnits = 2000;
    return m;
}

// Three quick presses during one spin make one paid play, whichever way they come: the
// ones made while the reels turn do nothing, then or later, and are not even recorded.
TEST_F(SequenceTest, ThreeQuickPressesDuringOneSpinMakeOnePaidPlay)
{
    struct Way {
        const char* name;
        std::function<void(CTestedDlg&)> press;
    };
    const Way ways[] = {
        {"the mouse on JUGAR", [](CTestedDlg& d) { QTest::mouseClick(d.Widgets().playButton, Qt::LeftButton); }},
        // Disabled during the spin, JUGAR hands the focus on: Space then presses that button.
        {"Space on the focused button",
         [](CTestedDlg&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        // What a screen reader's "press" does, on JUGAR and on COBRAR, which stays enabled.
        {"a screen reader's press",
         [](CTestedDlg& d) {
             for (QPushButton* button : {d.Widgets().playButton, d.Widgets().collectButton})
                 QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                     QAccessibleActionInterface::pressAction());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OpenOnTheRealClock();
        dlg->Widgets().playButton->setFocus();
        ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->hasFocus(); }));
        way.press(*dlg);
        ASSERT_TRUE(WaitUntil([&]() { return dlg->Runner().Running(); })) << "the spin never began";
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(FramesLater(2)) << "the spin shows no frame";
            ASSERT_TRUE(dlg->Runner().Running()) << "the spin ended before the presses";
            way.press(*dlg);
        }
        ASSERT_TRUE(dlg->Settle());
        RunWhatIsQueued();  // nothing comes late
        EXPECT_EQ(dlg->Machine().totalPlays, 1);
        EXPECT_EQ(Saved().totalPlays, 1);
        EXPECT_EQ(Inputs(), QStringList{"play"});
        EXPECT_TRUE(dlg->Widgets().playButton->isEnabled());
        dlg.reset();
    }
}

// Closed in the middle of a spin or of the payout's sound, by its close box or by Escape,
// the game ends cleanly, and the play or the payment it had decided is in the values file.
TEST_F(SequenceTest, ClosedInTheMiddleOfASequenceTheGameKeepsWhatItDecided)
{
    struct Case {
        const char* name;
        QPushButton* Ui::KavrimDlg::*button;
        bool prizeShows;  // 0.80, collected
        bool escape;      // else the close box, with its farewell
        std::function<void(const CMachine&)> check;
    };
    const CMachine rich = RichMachine();
    const Case cases[] = {
        {"a spin, closed", &Ui::KavrimDlg::playButton, false, false,
         [&](const CMachine& m) { EXPECT_EQ(m.totalPlays, rich.totalPlays + 1); }},
        {"a spin, Escape", &Ui::KavrimDlg::playButton, false, true,
         [&](const CMachine& m) { EXPECT_EQ(m.totalPlays, rich.totalPlays + 1); }},
        {"the payout's sound, closed", &Ui::KavrimDlg::collectButton, true, false,
         [&](const CMachine& m) {
             EXPECT_EQ(m.paidUnits, rich.paidUnits + 4);
             EXPECT_EQ(m.bankUnits, rich.bankUnits - 4);
         }},
        {"the payout's sound, Escape", &Ui::KavrimDlg::collectButton, true, true,
         [&](const CMachine& m) { EXPECT_EQ(m.paidUnits, rich.paidUnits + 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOnTheRealClock(rich);
        if (c.prizeShows) {
            dlg->Machine().baseState = BasePrizeShowing;
            dlg->Machine().prize = 0.8;
        }
        QTest::mouseClick(dlg->Widgets().*c.button, Qt::LeftButton);
        // The sequence runs to its first wait: a spin's frame, or the payout's sound.
        ASSERT_TRUE(dlg->Runner().Running());
        if (!c.prizeShows) {
            ASSERT_TRUE(FramesLater(2)) << "the spin shows no frame";
        }
        ASSERT_TRUE(dlg->Runner().Running());
        if (c.escape) {
            dlg->setFocus();
            QTest::keyClick(dlg.get(), Qt::Key_Escape);
        } else {
            dlg->SetFadeStepMilliseconds(0);
            QTimer::singleShot(0, []() {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
            });
            dlg->close();
            // The sequence was ended before the farewell came up.
            EXPECT_FALSE(dlg->Runner().Running());
        }
        ASSERT_TRUE(WaitUntil([&]() { return !dlg->isVisible(); }));
        EXPECT_FALSE(dlg->Runner().Running());
        c.check(Saved());
        dlg.reset();
    }
}

// Before the start's spin is over no button can be pressed, and a new player's Return or
// Escape, meant for one, must not end the game; once it is over, they end it as always.
TEST_F(SequenceTest, ReturnAndEscapeDoNotEndTheGameBeforeItsStartIsOver)
{
    CSettings().SetReelSpeed(4);  // a start-up spin short enough to wait for
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Escape");
        dlg = std::make_unique<CTestedDlg>(std::make_unique<CRealFrameClock>());
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), patienceMilliseconds));
        QTest::keyClick(dlg.get(), key);  // before the spin
        ASSERT_TRUE(WaitUntil([&]() { return dlg->Runner().Running(); })) << "no start-up spin";
        QTest::keyClick(dlg.get(), key);  // in it
        ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->isEnabled(); }));
        ASSERT_TRUE(dlg->Settle());
        RunWhatIsQueued();
        EXPECT_TRUE(dlg->isVisible());

        QTest::keyClick(dlg.get(), key);
        EXPECT_TRUE(WaitUntil([&]() { return !dlg->isVisible(); }));
        dlg.reset();
    }
}

// Through a whole spin the event loop turns between every two frames that reach the
// screen, however the spin is paced: the window answers its pings and its reader.
TEST_F(SequenceTest, TheEventLoopTurnsBetweenEveryTwoFramesOfASpin)
{
    OpenOnTheRealClock();
    std::set<long long> seen;  // the frames shown, as each turn of the loop finds them
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&]() { seen.insert(dlg->Presentation().FramesShown()); });
    turn.start(0);
    const long long first = dlg->Presentation().FramesShown();
    QTest::mouseClick(dlg->Widgets().playButton, Qt::LeftButton);
    ASSERT_TRUE(dlg->Settle());
    turn.stop();
    const long long last = dlg->Presentation().FramesShown();
    ASSERT_GT(last - first, 30) << "a spin of 2.5 s reaches the screen at its rate";
    for (long long flush = first; flush < last; ++flush) EXPECT_TRUE(seen.count(flush)) << "no turn after " << flush;
}

// A tick of the game timer that falls due during a spin reaches the game once, when the
// spin has ended; none reaches into it.
TEST_F(SequenceTest, ATickThatFallsDueInASpinComesOnceWhenItHasEnded)
{
    OpenOnTheRealClock();
    int ticksInside = 0, ticksAfter = 0;
    // The first tick after the spin stops the timer: any other that came with it is one too
    // many.
    QObject::connect(&dlg->Presentation(), &CWindowPresentation::Tick, [&]() {
        if (dlg->Runner().Running()) {
            ++ticksInside;
            return;
        }
        ++ticksAfter;
        dlg->Presentation().StopTimer();
    });
    QTest::mouseClick(dlg->Widgets().playButton, Qt::LeftButton);
    ASSERT_TRUE(dlg->Runner().Running());
    dlg->Machine().timerMode = TimerPayPanel;
    dlg->Presentation().StartTimer(10);  // many times due during the spin
    ASSERT_TRUE(dlg->Settle());
    RunWhatIsQueued();
    EXPECT_EQ(ticksInside, 0);
    EXPECT_EQ(ticksAfter, 1);
}

// The menu's commands that change the drawing wait for the spin's end, and then act.
TEST_F(SequenceTest, ASizeChosenDuringASpinIsAppliedWhenItHasEnded)
{
    OpenOnTheRealClock();
    const QSize before = dlg->size();
    QTest::mouseClick(dlg->Widgets().playButton, Qt::LeftButton);
    ASSERT_TRUE(FramesLater(2)) << "the spin shows no frame";
    ASSERT_TRUE(dlg->Runner().Running());
    QAction* larger = nullptr;
    for (QAction* menu : dlg->MenuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->menu())
                for (QAction* size : item->menu()->actions())
                    if (size->text().startsWith("125")) larger = size;
    ASSERT_NE(larger, nullptr);
    larger->trigger();
    EXPECT_EQ(dlg->size(), before);
    EXPECT_DOUBLE_EQ(dlg->View().Scale(), 1.0);
    ASSERT_TRUE(dlg->Settle());
    EXPECT_GT(dlg->View().Scale(), 1.0);
    EXPECT_DOUBLE_EQ(dlg->View().Scale(), dlg->View().ChosenScale());
}

}  // namespace
