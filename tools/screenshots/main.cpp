// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-screenshots FOLDER: plays the real main window into each situation a player should
// see (a win blinking, holds and nudges offered, a collect, the upper roll, the megapot,
// the three features and their arrow-head messages) and saves a PNG of the window for
// each, one as the payoff sound starts and one of the lit pay line at twice the size; then
// the guide, the meters window, a tooltip, the window at 150 %, in full screen and back,
// the notice that the counters cannot be kept, the speed dialog and the farewell; then the
// window, its menus, the guide and the meters once more in English. Run it on a desktop
// (an X server with a window manager) to see the windows framed. For every situation it
// searches a seed on a bare copy of the machine, then seeds Roll and presses the same
// handlers the buttons call, so the window reaches it for sure.
#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

#include "app/CGuideWindow.h"
#include "app/CKavrimDlg.h"
#include "app/CMetersWindow.h"
#include "app/Language.h"
#include "game/CSilentPresentation.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"
#include "platform/CInstantFrameClock.h"
#include "platform/CRetainedSurface.h"
#include "platform/ToolArguments.h"

namespace {

// The window, photographed from the screen itself when a sound it waits for starts: what the
// player sees while the payoff plays.
class CPhotographedDlg : public CKavrimDlg {
public:
    explicit CPhotographedDlg(std::unique_ptr<CFrameClock> clock, QWidget* parent = nullptr,
                              const QString& valuesFile = QString())
        : CKavrimDlg(std::move(clock), parent, valuesFile)
    {
        auto play = Presentation().playWave;
        Presentation().playWave = [this, play](const char* file, SoundMode mode) {
            if (mode == SoundMode::Sync && !photoOfWaitedSound.isEmpty()) {
                const bool saved = screen()->grabWindow(winId()).save(photoOfWaitedSound);
                std::printf("%s %s  [during %s]\n", saved ? "saved" : "FAILED",
                            photoOfWaitedSound.toLocal8Bit().constData(), file);
                std::fflush(stdout);
                photoOfWaitedSound.clear();
            }
            return play(file, mode);
        };
    }
    // What the tour steers and reads.
    using CKavrimDlg::ApplyScale;
    using CKavrimDlg::Game;
    using CKavrimDlg::Machine;
    using CKavrimDlg::MenuBar;
    using CKavrimDlg::Presentation;
    using CKavrimDlg::ReelSpeed;
    using CKavrimDlg::SetFadeStepMilliseconds;
    using CKavrimDlg::Surface;
    using CKavrimDlg::View;
    using CKavrimDlg::Widgets;
    QString photoOfWaitedSound;  // the file to save the next time, then empty
};

using Steps = std::function<void(CKavrimGame&)>;
using Wanted = std::function<bool(const CMachine&)>;

class CShooter {
public:
    CShooter(CPhotographedDlg& dlg, QString folder) : dlg(dlg), folder(std::move(folder)) {}

    // Seeds Roll so that steps, pressed on the window from where it stands, end as wanted.
    bool Reach(const char* what, const Steps& steps, const Wanted& wanted)
    {
        for (unsigned int seed = 1; seed < 200000; ++seed) {
            CMachine bare = dlg.Machine();
            int speed = dlg.ReelSpeed();
            CSilentPresentation silent;
            CKavrimGame game(bare, speed, silent, DisplaySet{});
            SeedRoll(seed);
            steps(game);
            if (!wanted(bare)) continue;
            SeedRoll(seed);
            steps(dlg.Game());
            return wanted(dlg.Machine());
        }
        std::fprintf(stderr, "no seed reaches %s\n", what);
        return false;
    }

    // Lets the window run (timer ticks, display effects) for a while.
    static void Run(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void Shoot(const char* name, QWidget* window = nullptr)
    {
        Run(60);
        Save(name, (window ? window : &dlg)->grab());
    }

    // The dialog that `open` runs, photographed from the screen with the frame the window
    // manager gives it (its title too), then ended.
    void ShootDialog(const char* name, const std::function<void()>& open)
    {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll.stop();
            // Framed (where a window manager frames it) and painted.
            for (int waited = 0; waited < 1000 && dialog->frameGeometry() == dialog->geometry(); waited += 50) Run(50);
            Run(300);
            const QRect frame = dialog->frameGeometry();
            Save(name, dialog->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()));
            dialog->done(QDialog::Accepted);
        });
        poll.start(20);
        open();
    }

    // The screen around the window's frame (all of it when `margin` is negative): what a
    // player sees of the window, its frame, and what stands over it, a tooltip.
    void ShootScreen(const char* name, int margin = 40)
    {
        Run(300);
        const QRect whole = dlg.screen()->geometry();
        const QRect around =
            margin < 0 ? whole : dlg.frameGeometry().adjusted(-margin, -margin, margin, margin) & whole;
        Save(name, dlg.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height()));
    }

    // The pointer rests at the middle of `target`: the widget really under it there is asked
    // for its tooltip, as Qt asks it.
    void Hover(QWidget* target)
    {
        QWidget* area = target->parentWidget();
        const QPoint middle = target->geometry().center();
        QWidget* under = area->childAt(middle);
        if (!under) under = area;
        const QPoint at = under->mapFrom(area, middle);
        QHelpEvent help(QEvent::ToolTip, at, under->mapToGlobal(at));
        QApplication::sendEvent(under, &help);
    }

    // A part of the client area, in design pixels, at the machine's scale of the moment.
    void ShootPart(const char* name, const QRect& design)
    {
        const qreal scale = dlg.View().Scale();
        Run(60);
        Save(name, dlg.Surface()->grab(
                       QRectF(QPointF(design.topLeft()) * scale, QSizeF(design.size()) * scale).toAlignedRect()));
    }

    // Back to idle: a base prize collected, an upper prize exchanged step by step, a
    // running feature pressed to its end. The timer is stopped between situations.
    void Settle()
    {
        for (int presses = 0; presses < 60; ++presses) {
            CMachine& m = dlg.Machine();
            if (m.baseState == BasePrizeShowing || m.baseState == BasePrizeRaised)
                dlg.Game().OnCollect();
            else if (m.baseState == BaseHoldsOffered || m.baseState == BaseNudgesOffered)
                dlg.Game().OnPlay();
            else if (m.upperState != UpperIdle)
                dlg.Game().OnUpperButton();
            else
                break;
        }
        dlg.Presentation().StopTimer();
    }

private:
    void Save(const char* name, const QPixmap& picture)
    {
        const QString path = folder + "/" + name + ".png";
        const bool saved = picture.save(path);
        std::printf("%s %s  [%s]\n", saved ? "saved" : "FAILED", path.toLocal8Bit().constData(),
                    QString(dlg.Widgets().messageDisplay->storedText()).toLocal8Bit().constData());
        std::fflush(stdout);  // the list is the tool's output, even if the process ends abruptly
    }

    CPhotographedDlg& dlg;
    QString folder;
};

void Play(CKavrimGame& game)
{
    game.OnPlay();
}
void Upper(CKavrimGame& game)
{
    game.OnUpperButton();
}

}  // namespace

int main(int argc, char** argv)
{
    const int status = CheckToolArguments(argc, argv,
                                          "kavrim-screenshots [FOLDER]\n"
                                          "Plays the window into each situation and saves a picture of each in "
                                          "FOLDER (the current folder unless given).",
                                          0, 1);
    if (status >= 0) return status;
    QApplication app(argc, argv);
    SpeakLanguage(QLocale(QLocale::Spanish));
    const QString out = argc > 1 ? QDir(argv[1]).absolutePath() : QDir::currentPath();
    QDir().mkpath(out);

    // A machine with a full bank and credits, in a folder of its own, and the sizes it is
    // shown at kept out of the player's settings.
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QDir::setCurrent(folder.path());
    CMachine start;
    start.totalPlays = 3125;
    start.bankUnits = 2500;
    start.potUnits = 625;
    start.bonus = 40;
    start.megapot = 28;
    SaveValues(start, valuesFileName);

    auto dlg = std::make_unique<CPhotographedDlg>(std::make_unique<CInstantFrameClock>());
    dlg->show();
    CShooter::Run(500);
    dlg->Presentation().StopTimer();
    dlg->OnTimer();  // the start-up spin, without waiting two seconds for it
    CShooter shooter(*dlg, out);
    bool ok = true;

    // A win, its panel blinking between the next rung and BONUS, then collected.
    ok &= shooter.Reach("a win", Play, [](const CMachine& m) { return m.baseState == BasePrizeShowing; });
    dlg->OnTimer();
    shooter.Shoot(dlg->Machine().ladderPhase == 1 ? "01-win-blink-rung" : "02-win-blink-bonus");
    dlg->OnTimer();
    shooter.Shoot(dlg->Machine().ladderPhase == 1 ? "01-win-blink-rung" : "02-win-blink-bonus");
    // The pay line's markers lit, at twice the size.
    dlg->ApplyScale(2.0);
    shooter.ShootPart("03-pay-line-lit-200", QRect(200, 290, 320, 200));
    dlg->ApplyScale(dlg->View().ChosenScale());
    dlg->photoOfWaitedSound = out + "/03-during-payoff-sound.png";
    dlg->Game().OnCollect();
    shooter.Shoot("03-after-collect");

    ok &= shooter.Reach("holds", Play, [](const CMachine& m) { return m.baseState == BaseHoldsOffered; });
    shooter.Shoot("04-holds-offered");
    shooter.Settle();
    ok &= shooter.Reach("nudges", Play, [](const CMachine& m) { return m.baseState == BaseNudgesOffered; });
    shooter.Run(4500);  // the offer flies in, a letter at a time
    shooter.Shoot("05-nudges-offered");
    shooter.Settle();

    ok &= shooter.Reach("an upper prize", Upper, [](const CMachine& m) { return m.upperState == UpperPrizeHeld; });
    shooter.Shoot("06-upper-roll-end");
    shooter.Settle();

    ok &= shooter.Reach("the megapot", Upper, [](const CMachine& m) { return m.upperState == UpperMegapot; });
    shooter.Run(350);
    shooter.Shoot("07-megapot-lamps-running");
    dlg->Game().OnUpperButton();
    shooter.Shoot("08-megapot-stopped");
    shooter.Settle();

    ok &= shooter.Reach("the hunt", Upper, [](const CMachine& m) { return m.upperState == UpperHunt; });
    shooter.Run(500);
    shooter.Shoot("09-hunt-running");
    dlg->Game().OnUpperButton();
    shooter.Shoot("10-hunt-found");
    shooter.Settle();

    ok &= shooter.Reach("light the line", Upper,
                        [](const CMachine& m) { return m.upperState == UpperLightLine && m.linesToLight >= 2; });
    shooter.Run(300);
    shooter.Shoot("11-light-the-line-running");
    while (dlg->Machine().upperState == UpperLightLine) {
        dlg->Game().OnUpperButton();
        shooter.Run(250);
    }
    shooter.Shoot("12-light-the-line-arrow");
    shooter.Settle();

    ok &= shooter.Reach("multiply", Upper, [](const CMachine& m) { return m.upperState == UpperMultiply; });
    shooter.Run(1100);
    shooter.Shoot("13-multiply-running");
    dlg->Game().OnUpperButton();
    shooter.Shoot("14-multiply-arrow");
    shooter.Settle();

    // The windows beside the machine: the guide as it opens and grown to its whole text,
    // and the meters.
    dlg->OnGuideCommand();
    auto* guide = dlg->findChild<CGuideWindow*>();
    shooter.Shoot("15-guide", guide);
    const int textHeight = static_cast<int>(guide->Browser()->document()->size().height());
    guide->resize(guide->width(), guide->height() + textHeight - guide->Browser()->viewport()->height());
    shooter.Shoot("16-guide-whole", guide);
    dlg->OnMetersCommand();
    shooter.Shoot("17-meters", dlg->findChild<CMetersWindow*>());
    guide->close();
    dlg->findChild<CMetersWindow*>()->close();

    // The pointer on GASTOS, whose frame once took the pointer from it.
    dlg->activateWindow();
    shooter.Run(500);  // activated: a tooltip shown before would go with the activation
    shooter.Hover(dlg->Widgets().playedDisplay);
    shooter.ShootScreen("18-tooltip-gastos");
    QToolTip::hideText();

    // Larger, the window stays whole on its screen; in full screen and back, it stands where
    // it stood. Photographed from the screen, frame and all.
    dlg->move(dlg->screen()->availableGeometry().center());
    shooter.Run(300);
    dlg->OnSizeCommand(150);
    shooter.ShootScreen("19-size-150-on-screen", -1);
    dlg->OnSizeCommand(100);
    shooter.Run(300);
    dlg->OnFullScreenCommand();
    shooter.ShootScreen("20-full-screen", -1);
    dlg->OnFullScreenCommand();
    shooter.ShootScreen("21-full-screen-left", -1);

    // The counters cannot be kept: the notice takes the menu bar's free room, and the
    // machine does not move.
    {
        QDir(folder.path()).mkdir("not-a-file");
        CPhotographedDlg unkept(std::make_unique<CInstantFrameClock>(), nullptr, folder.path() + "/not-a-file");
        unkept.show();
        CShooter::Run(500);
        unkept.Presentation().StopTimer();
        CShooter(unkept, out).Shoot("22-notice");
    }

    // The speed dialog, and the farewell, whose box is wide enough for its whole title.
    shooter.ShootDialog("23-speed", [&]() { dlg->OnSpeedCommand(); });
    dlg->SetFadeStepMilliseconds(0);
    shooter.ShootDialog("24-farewell", [&]() { dlg->close(); });

    dlg.reset();

    // The window again in English: its menus, the guide and the counters in the player's
    // language, the machine's own words as the cabinet prints them.
    SpeakLanguage(QLocale(QLocale::English));
    dlg = std::make_unique<CPhotographedDlg>(std::make_unique<CInstantFrameClock>());
    dlg->show();
    CShooter::Run(500);
    dlg->Presentation().StopTimer();
    CShooter english(*dlg, out);
    english.Shoot("25-window-english");
    for (QAction* menu : dlg->MenuBar()->actions()) {
        dlg->MenuBar()->setActiveAction(menu);
        CShooter::Run(200);
        const QString name = "26-menu-english-" + menu->text().remove('&').toLower();
        english.Shoot(name.toUtf8().constData(), menu->menu());
        menu->menu()->close();
    }
    dlg->OnGuideCommand();
    guide = dlg->findChild<CGuideWindow*>();
    english.Shoot("27-guide-english", guide);
    const int englishHeight = static_cast<int>(guide->Browser()->document()->size().height());
    guide->resize(guide->width(), guide->height() + englishHeight - guide->Browser()->viewport()->height());
    english.Shoot("28-guide-whole-english", guide);
    dlg->OnMetersCommand();
    english.Shoot("29-meters-english", dlg->findChild<CMetersWindow*>());

    dlg.reset();
    return ok ? 0 : 1;
}
