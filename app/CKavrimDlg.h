// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>
#include <memory>

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QTimer>

#include "app/CMachinePictures.h"
#include "app/CMachineView.h"
#include "app/CMenus.h"
#include "app/CSettings.h"
#include "app/CValuesKeeper.h"
#include "app/C_Cifrax.h"
#include "app/C_Letrax.h"
#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "platform/CFrameClock.h"
#include "platform/CSound.h"
#include "ui_KavrimDlg.h"

class CGuideWindow;
class CMetersWindow;
class CNoticeStrip;
class QMenuBar;

// The main window: the machine's widgets and displays, and the routing of every click, tick
// and repaint to the game's handler sequences, which draw, spin, sound and time through this
// window. Its parts do the rest: the view scales and places the machine, the pictures are
// the machine's art, the menus offer the commands, the values keeper keeps the counters.
class CKavrimDlg : public QDialog, public IPresentation {
    Q_DECLARE_TR_FUNCTIONS(CKavrimDlg)

public:
    // The clock paces spins and rolls; tests pass an instant one. The counters are kept in
    // the values file named, or where CValuesKeeper::ChooseFile finds them when none is.
    explicit CKavrimDlg(std::unique_ptr<CFrameClock> clock = nullptr, QWidget* parent = nullptr,
                        const QString& namedValuesFile = QString());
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
    // "Opciones" / "Pantalla completa" and F11: the machine alone on the screen, centred at
    // the largest size that fits, on black; again, back to the window.
    void OnFullScreenCommand();
    // The close box: "Gracias por jugar!", the fade, and the pictures released. Escape and
    // Enter end the window without it.
    void OnCloseWindow();
    // A second start on the values file asked for this game: the window leaves full screen
    // and the taskbar, comes in front of the others and takes the keyboard.
    void OnComeForward();

    // The keeper of the values file, for the start to tell it what it found there.
    CValuesKeeper& ValuesKeeper() { return values; }

    // What the handler sequences draw, play and time with.
    void DrawPicture(int resource, int x, int y) override;
    void DrawStripWindow(int resource, int offset, int x, int y) override;
    void FrameDone(int microseconds) override;
    std::time_t CurrentSeconds() override { return std::time(nullptr); }
    void PlaySound(const char* file, SoundMode mode) override;
    void StopSound() override { sound.Stop(); }
    void StartTimer(int periodMs) override { timer.start(periodMs); }
    void StopTimer() override { timer.stop(); }
    void EnablePlayButton(bool enable) override;
    void EnableGameButtons(bool enable) override;
    void SetReelButtonCaptions(const char* caption) override;
    void SaveValues() override { values.Save(machine); }

protected:
    // Plays a wave file; the seam where tests stand in for the sound card.
    virtual void PlayWave(const char* file, CSound::Mode mode) { sound.Play(file, mode); }

    // What a window made to be driven and looked into reaches (the tests, the screenshot
    // tour): the machine and its handler sequences, the widgets, and the window's parts.
    CMachine& Machine() { return machine; }
    CKavrimGame& Game() { return game; }
    Ui::KavrimDlg& Widgets() { return ui; }
    int& ReelSpeed() { return reelSpeed; }
    CSound& Sound() { return sound; }
    QTimer& Timer() { return timer; }
    CMachineView& View() { return view; }
    CRetainedSurface* Surface() const { return view.Surface(); }
    const CMachinePictures& Pictures() const { return pictures; }
    const CValuesKeeper& Values() const { return values; }
    QMenuBar* MenuBar() const { return menus.Bar(); }
    CNoticeStrip* NoticeStrip() const { return noticeStrip; }
    // Draws the machine `scale` times its design size, its pictures made anew at that scale
    // so they stay sharp, then redraws the whole machine.
    void ApplyScale(qreal scale);
    // Pause between the fade's 101 steps; about a third of a second in all.
    void SetFadeStepMilliseconds(int milliseconds) { fadeStepMilliseconds = milliseconds; }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildWidgets();
    void DoDataExchange();
    void ConnectParts();
    void ConnectButtons();
    void OnInitDialog();
    // Tells the player, in the strip under the menu bar, that the counters cannot be kept.
    void OnCountersCannotBeKept(const QString& why);
    DisplaySet Displays();

    std::unique_ptr<CFrameClock> clock;
    CMachine machine;
    int reelSpeed = 0;
    CSettings settings;
    CSound sound;
    CValuesKeeper values;
    CMachinePictures pictures;
    Ui::KavrimDlg ui;
    CMachineView view;
    CMenus menus;
    CNoticeStrip* noticeStrip = nullptr;  // between the menu bar and the machine
    QTimer timer;                         // the one game timer
    QIcon icon;

    // The displays, in the order the window has always created them.
    C_Letrax messageDisplay;
    C_Letrax lampDisplays[5];  // the megapot's lamps, leftmost first
    C_Cifrax prizeDisplay;
    C_Cifrax megapotDisplay;
    C_Cifrax bonusDisplay;
    C_Cifrax paidDisplay;
    C_Cifrax playedDisplay;
    CKavrimGame game;

    CGuideWindow* guide = nullptr;
    CMetersWindow* meters = nullptr;
    int fadeStepMilliseconds = 3;
    bool exchanged = false;
    bool playHadFocus = false;
};
