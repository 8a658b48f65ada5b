// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "app/CSettings.h"
#include "app/C_Cifrax.h"
#include "app/C_Letrax.h"
#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "platform/CFrameClock.h"
#include "platform/CRetainedSurface.h"
#include "platform/CSound.h"
#include "ui_KavrimDlg.h"

class CGuideWindow;
class CMetersWindow;
class QAction;
class QActionGroup;
class QMenu;
class CNoticeStrip;
class QMenuBar;

// The main window: the machine, its pictures and displays, and the routing of every
// click, tick and repaint to the game's handler sequences, which draw, spin, sound and
// time through this window.
class CKavrimDlg : public QDialog, public IPresentation {
public:
    // The clock paces spins and rolls; tests pass an instant one. The counters are kept in
    // the values file named, or where ChooseValuesFile finds them when none is named.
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

    // "Opciones" / "Tamaño": the machine at a size in per cent (100, 125, 150, 200) or the
    // largest that fits the screen (CSettings::fitToScreen); kept for the next start.
    void OnSizeCommand(int choice);
    // "Opciones" / "Pantalla completa" and F11: the machine alone on the screen, centred at
    // the largest size that fits, on black; again, back to the window.
    void OnFullScreenCommand();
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

    // The file that keeps the counters, as an absolute path, and whether the last attempt to
    // keep them there worked (false from a start that found something unusable there).
    QString ValuesFilePath() const { return valuesPath; }
    bool ValuesSaveWorks() const { return valuesSaveWorks; }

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
    QPixmap payLineMarkerPictures[2];
    QPixmap payPanelPictures[baseSymbolCount];
    QIcon icon;

    // The machine's size: its scale against the design size, the player's choice, and
    // whether it fills the screen.
    qreal machineScale = 1.0;
    int sizeChoice = CSettings::noChoice;
    bool fullScreen = false;
    static constexpr QSize designSize{663, 548};
    // Draws the machine `scale` times its design size: places and letters scaled, pictures
    // made anew at that scale so they stay sharp, then the whole machine redrawn.
    void ApplyScale(qreal scale);
    // The largest scale at which the window fits the screen's available area.
    qreal FittingScale() const;
    // The scale of the player's choice, within what fits.
    qreal ChosenScale() const;

    CMachine machine;
    int reelSpeed = 0;

    Ui::KavrimDlg ui;
    CRetainedSurface* surface;  // the client area, below the menu bar
    QMenuBar* menuBar;
    QWidget* cabinet;           // around the client area: black where the machine does not cover it
    CNoticeStrip* noticeStrip;  // between the menu bar and the machine, when there is something to tell
    QActionGroup* sizeActions;
    QAction* fullScreenAction;
    QTimer timer;  // the one game timer
    CSound sound;
    CKavrimGame game;

    static constexpr const char* valuesFile = "KRVMvalues.ram";  // its name, wherever it is
    CGuideWindow* guide = nullptr;
    CMetersWindow* meters = nullptr;

    // Pause between the fade's 101 steps, so that it lasts about a third of a second.
    int fadeStepMilliseconds = 3;

protected:
    // Plays a wave file; the seam where tests stand in for the sound card.
    virtual void PlayWave(const char* file, CSound::Mode mode);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DoDataExchange();
    void LoadAndVerifyValues();
    // Tells the player, once, that the counters cannot be kept in the values file, and
    // logs why; every failure to keep them comes here.
    void CountersCannotBeKept(const QString& why);
    void OnInitDialog();
    void LoadPictures(qreal devicePixelRatio);
    void HideAuxiliaryControls();
    void ReleasePictures();
    void BuildMenu();
    void BuildSizeMenu(QMenu* menu);
    void UpdateSizeMenu();
    void KeepOnScreen();
    void ConnectButtons();
    DisplaySet Displays();

    std::unique_ptr<CFrameClock> clock;
    CSettings settings;
    std::vector<std::pair<QWidget*, QRect>> designGeometry;  // the client area's controls
    QFont designFont;
    std::map<int, const QPixmap*> picturesById;
    bool exchanged = false;
    bool playHadFocus = false;

    QString valuesPath;
    bool valuesInStateFolder = false;  // the folder is created by the first save
    bool valuesUsable = true;          // false: what stands there is left as it is
    bool valuesSaveWorks = true;
    QString valuesFailure;  // the reason last logged, so each is logged once
};
