// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>

#include "app/CDisplayWrappers.h"
#include "app/CFarewell.h"
#include "app/CFullScreen.h"
#include "app/CMachinePictures.h"
#include "app/CMachineView.h"
#include "app/CMenus.h"
#include "app/CReplayDriver.h"
#include "app/CSequenceRunner.h"
#include "app/CSessionRecording.h"
#include "app/CSettings.h"
#include "app/CValuesKeeper.h"
#include "app/CWindowPlacement.h"
#include "app/CWindowPresentation.h"
#include "app/SessionChoice.h"
#include "game/CKavrimGame.h"
#include "game/CSessionRecorder.h"
#include "machine/CMachine.h"
#include "platform/CFrameClock.h"
#include "platform/CSound.h"
#include "ui_KavrimDlg.h"

class CGuideWindow;
class CMetersWindow;
class CNoticeStrip;
class QMenuBar;

// The main window: the machine's widgets and displays, and the routing of every click, tick
// and repaint to the game's handler sequences, which the sequence runner runs without
// holding the window and which draw, spin, sound and time through the presentation. Its
// parts do the rest: the view scales and places the machine, the pictures are the machine's
// art, the menus offer the commands, the values keeper keeps the counters.
class CKavrimDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CKavrimDlg)

public:
    // The clock paces spins and rolls; tests pass an instant one. The counters are kept in
    // the values file named, or where CValuesKeeper::ChooseFile finds them when none is.
    // The session is recorded as `session` asks, or replayed: a replay starts from the
    // session's own counters and seed, saves nothing, and takes no press of the player's.
    explicit CKavrimDlg(std::unique_ptr<CFrameClock> clock = nullptr, QWidget* parent = nullptr,
                        const QString& namedValuesFile = QString(), const SessionChoice& session = SessionChoice());
    ~CKavrimDlg() override;

    // Handlers of the message map.
    void OnTimer();
    void OnPaint();
    // "Opciones" / "Velocidad": the reel speed dialog.
    void OnSpeedCommand();
    // "Ayuda" / "Acerca de Mirvo Slot": the about box, with its tune looping while it shows.
    void OnAboutCommand();
    // "Ayuda" / "Cómo se juega" (F1) and "Opciones" / "Contadores": windows that stay open
    // beside the machine, made on first use.
    void OnGuideCommand();
    void OnMetersCommand();
    // "Opciones" / "Tamaño": the machine at a size of app/SizeChoice.h, kept for the next
    // start.
    void OnSizeCommand(int choice);
    // The machine at the size of the player's choice on the window's screen now.
    void FitToChoice();
    // "Opciones" / "Pantalla completa" and F11: the machine alone on the screen, centred at
    // the largest size that fits, on black; again (or Escape), back to the window, where it
    // stood.
    void OnFullScreenCommand();
    // The close box: "Gracias por jugar!", the fade, and the pictures released, then the
    // window closes. Escape and Enter end the window without it (Escape in full screen only
    // leaves full screen). A sequence running then is ended at once, so that the play it
    // decided is whole and saved.
    void OnCloseWindow();
    // A second start on the values file asked for this game: the window leaves full screen
    // and the taskbar, comes in front of the others and takes the keyboard.
    void OnComeForward();

    // The keeper of the values file, for the start to tell it what it found there.
    CValuesKeeper& ValuesKeeper() { return values; }

protected:
    // What a window made to be driven and looked into reaches (the tests, the screenshot
    // tour): the machine and its handler sequences, the widgets, and the window's parts.
    CMachine& Machine() { return machine; }
    CKavrimGame& Game() { return game; }
    Ui::KavrimDlg& Widgets() { return ui; }
    int& ReelSpeed() { return reelSpeed; }
    CSound& Sound() { return sound; }
    CWindowPresentation& Presentation() { return presentation; }
    CSequenceRunner& Runner() { return runner; }
    const QTimer& Timer() const { return presentation.Timer(); }
    CMachineView& View() { return view; }
    CRetainedSurface* Surface() const { return view.Surface(); }
    const CMachinePictures& Pictures() const { return pictures; }
    const CValuesKeeper& Values() const { return values; }
    QMenuBar* MenuBar() const { return menus.Bar(); }
    const CMenus& Menus() const { return menus; }
    CNoticeStrip* NoticeStrip() const { return noticeStrip; }
    const CSessionRecording& Recording() const { return recording; }
    CReplayDriver* Replay() const { return replay.get(); }
    // Draws the machine `scale` times its design size, its pictures made anew at that scale
    // so they stay sharp, then redraws the whole machine.
    void ApplyScale(qreal scale);
    // Pause between the fade's 101 steps; about a third of a second in all.
    void SetFadeStepMilliseconds(int milliseconds) { fadeStepMilliseconds = milliseconds; }

    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape, Return or Enter that reached the window; mayEnd is false for one pressed
    // before the machine was ready to play.
    void OnWindowKey(int key, bool mayEnd);

private:
    void BuildWidgets();
    void ConnectParts();
    void ConnectButtons();
    void OnInitDialog();
    // A press of one of the six buttons: to the game through the recording; in a replay,
    // nowhere.
    void Press(SessionInput input);
    // The replay has ended, diverged, met what it cannot read or been stopped: the title
    // and the notice strip say which, and the machine stands still.
    void OnReplayEnded();

    CMachine machine;
    int reelSpeed = 0;
    CSettings settings;
    CSound sound;
    CValuesKeeper values;
    CMachinePictures pictures;
    Ui::KavrimDlg ui;
    CMachineView view;
    CWindowPlacement placement{*this, view};
    CMenus menus;
    CFullScreen fullScreen;
    CNoticeStrip* noticeStrip = nullptr;  // in the menu bar, right of the menus
    QIcon icon;

    CDisplayWrappers displays;
    CSequenceRunner runner;
    CWindowPresentation presentation;
    CKavrimGame game;
    CSessionRecorder recorder{game, machine, reelSpeed};
    CSessionRecording recording;
    std::unique_ptr<CReplayDriver> replay;

    CGuideWindow* guide = nullptr;
    CMetersWindow* meters = nullptr;
    CFarewell farewell{*this};
    int fadeStepMilliseconds = 3;
    bool closed = false;  // faded out: the window may close
};
