// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <memory>

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "app/C_Cifrax.h"
#include "app/C_Letrax.h"
#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "platform/CFrameClock.h"
#include "platform/CRetainedSurface.h"
#include "platform/CSound.h"
#include "ui_KavrimDlg.h"

class QMenuBar;

// The main window: the machine, its pictures and displays, and the routing of every
// click, tick and repaint to the game's handler sequences, which draw, spin, sound and
// time through this window.
class CKavrimDlg : public QDialog, public IPresentation {
public:
    // The clock paces spins and rolls; tests pass an instant one.
    explicit CKavrimDlg(std::unique_ptr<CFrameClock> clock = nullptr, QWidget* parent = nullptr);
    ~CKavrimDlg() override;

    // Handlers of the message map.
    void OnTimer();
    void OnPaint();
    // "Opciones" / "Velocidad": the reel speed dialog.
    void OnSpeedCommand();
    // "Ayuda" / "Acerca de Mirvo Slot": the about box, with its tune looping while it shows.
    void OnAboutCommand();
    // The close box: "Gracias por jugar!", the fade, and the pictures released. Escape and
    // Enter end the window without it.
    void OnCloseWindow();

    // What the handler sequences draw, play and time with.
    void DrawPicture(int resource, int x, int y) override;
    void DrawStripWindow(int resource, int offset, int x, int y) override;
    void FrameDone(int microseconds) override;
    std::time_t CurrentSeconds() override;
    void PlaySound(const char* file, SoundMode mode) override;
    void StopSound() override;
    void StartTimer(int periodMs) override;
    void StopTimer() override;
    void EnablePlayButton(bool enable) override;
    void EnableGameButtons(bool enable) override;
    void SetReelButtonCaptions(const char* caption) override;
    void SaveValues() override;

    // The displays, in the order the window has always created them.
    C_Letrax messageDisplay;   // 1055
    C_Letrax lampDisplays[5];  // 1056, 1070, 1071, 1083, 1093
    C_Cifrax prizeDisplay;     // 1057
    C_Cifrax megapotDisplay;   // 1094
    C_Cifrax bonusDisplay;     // 1058
    C_Cifrax paidDisplay;      // 1095
    C_Cifrax playedDisplay;    // 1096

    // The pictures, prepared once at the screen's pixel ratio, in slot order.
    QPixmap symbolPictures[baseSymbolCount];
    QPixmap stripPictures[3];
    QPixmap upperSymbolPictures[upperSymbolCount];
    QPixmap upperStripPictures[3];
    QPixmap litSymbolPictures[baseSymbolCount];
    QPixmap litUpperSymbolPictures[upperSymbolCount];
    QPixmap lampOffPicture;
    QPixmap lampOnPicture;
    QPixmap payPanelPictures[baseSymbolCount];
    QIcon icon;

    CMachine machine;
    int reelSpeed = 0;

    Ui::KavrimDlg ui;
    CRetainedSurface* surface;  // the client area, below the menu bar
    QMenuBar* menuBar;
    QTimer timer;  // the one game timer
    CSound sound;
    CKavrimGame game;

    static constexpr const char* valuesFile = "KRVMvalues.ram";
    // Pause between the fade's 101 steps, so that it lasts about a third of a second.
    int fadeStepMilliseconds = 3;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DoDataExchange();
    void OnInitDialog();
    void LoadPictures(qreal devicePixelRatio);
    void HideAuxiliaryControls();
    void ReleasePictures();
    void BuildMenu();
    void ConnectButtons();
    DisplaySet Displays();

    std::unique_ptr<CFrameClock> clock;
    std::map<int, const QPixmap*> picturesById;
    bool exchanged = false;
    bool playHadFocus = false;
};
