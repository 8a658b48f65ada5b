// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

#include "game/IDisplay.h"
#include "game/IPresentation.h"

class CMachine;

// The main window's handler sequences, written once: what a press, a tick or a repaint
// does to the machine, what it draws, plays, shows and saves. It knows the window only
// through IPresentation and the displays only through IDisplay, so the window, the tests
// and the simulator all run exactly these rules.
class CKavrimGame {
public:
    CKavrimGame(CMachine& machine, int& reelSpeed, IPresentation& presentation, const DisplaySet& displays);

    // Handlers of the window's buttons and timer.
    void OnPlay();                // "JUGAR", 1000
    void OnReelButton(int reel);  // 1002, 1004, 1005: reel 1 to 3
    void OnCollect();             // "COBRAR", 1001
    void OnUpperButton();         // "JUEGO SUPERIOR", 1006
    void OnTimer();               // the one game timer, by timerMode

    // The full redraw from the model: reels and their pay line, board, lamps off, pay panel
    // (which advances its blink phase).
    void DrawWholeMachine();

    // Meters and message line.
    void SetUpDisplays();
    // Inline, so that a game nobody's displays watch does not even enter the call.
    void RefreshDisplays()
    {
        if (displaysWatched) SendMeters();
    }
    void ShowGreeting();

    // Base reels.
    void DrawReel(int reel);  // reel 1 to 3, from its slots 2, 1, 0
    void DrawAllReels();
    void DrawStripFrame(int reel, int offset);
    // The markers at both ends of the pay line: lit while a base prize shows.
    void DrawPayLine();
    void SpinAll();
    void SpinReels(std::initializer_list<int> reels);  // the partial spins after holds
    // The start-up spin measures how fast this machine draws and chooses the reel speed from
    // it, unless the player has chosen one: that choice is kept whatever the measure says.
    void CalibrateSpeed();
    void ChooseSpeed(int speed);
    void StartupSpin();

    // Pay panel.
    void DrawPayPanel();

    // Upper board.
    void DrawUpperColumn(int column);
    void DrawLitCell(int cell);
    void DrawLine(int line, bool lit);
    void DrawLampsOff();
    void DrawLampOn(int lamp);  // 5 = a lamp chosen by Roll(5)
    void RollUpperBoard();

    // Upper game steps inside OnUpperButton and OnTimer.
    void UpperPlay();
    void MegapotTick();
    void MegapotPress();
    void StartSurprise();
    void HuntTick();
    void HuntPress();
    void LineTick();
    void LinePress();
    void MultiplyTick();
    void MultiplyPress();

private:
    // The megapot's start, shared by a played Spot line and a hunt that finds Spot: the
    // siren is the caller's.
    void StartMegapot();

    // Steps of the Play press, by base state, and of its win.
    void PaidPlay();
    void HeldPlay();
    void EndNudges();
    void GamblePrize();
    bool PrizeShows() const;  // a base prize waits to be collected or gambled
    void StartPanelBlink();   // only while a prize shows
    // Steps of Collect; each returns true when its message is to stay on the line.
    bool PayBasePrize();
    bool PayUpperPrize();
    void SendMeters();  // every meter and the message line, formatted again

    CMachine& machine;
    int& reelSpeed;
    bool speedChosen = false;  // by the player, now or at an earlier run
    IPresentation& presentation;
    DisplaySet displays;
    const bool shows;  // presentation.Shows(): pictures are drawn and messages formatted
    // False without a message line (the simulator): the meters are then not even formatted,
    // which would cost the simulator most of its speed.
    bool displaysWatched = true;
};
