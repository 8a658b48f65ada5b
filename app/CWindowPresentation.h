// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

#include "game/IPresentation.h"
#include "platform/CFrameClock.h"

class CMachine;
class CMachinePictures;
class CMachineView;
class CSequenceRunner;
class CSound;
class CValuesKeeper;
namespace Ui {
class KavrimDlg;
}

// How the game's handler sequences reach the window: the pictures they draw into its
// surface, the frames they pace and the sounds they wait for (through the sequence runner,
// which gives the thread back meanwhile), the one game timer, the six buttons and the values
// file. The window wires it; it decides nothing of the game.
class CWindowPresentation : public QObject, public IPresentation {
    Q_OBJECT

public:
    CWindowPresentation(CSequenceRunner& runner, std::unique_ptr<CFrameClock> clock, CMachineView& view,
                        const CMachinePictures& pictures, CSound& sound, Ui::KavrimDlg& ui, CValuesKeeper& values,
                        CMachine& machine);

    // A replay: the game timer and the animation run `pace` times faster, a sound is not
    // waited for when faster than recorded, and the values file, the player's, is not saved.
    void Replay(double pace);

    void DrawPicture(int resource, int x, int y) override;
    void DrawStripWindow(int resource, int offset, int x, int y) override;
    void FrameDone(int microseconds) override;
    // While the window closes in the middle of a sequence, the rest of it is not animated.
    bool Animates() const override;
    std::time_t CurrentSeconds() override { return std::time(nullptr); }
    void PlaySound(const char* file, SoundMode mode) override;
    void StopSound() override;
    void StartTimer(int periodMs) override;
    void StopTimer() override;
    void EnablePlayButton(bool enable) override;
    void EnableGameButtons(bool enable) override;
    void SetReelButtonCaptions(const char* caption) override;
    void SaveValues() override;

    const QTimer& Timer() const { return timer; }
    // The animation frames shown so far, each when the frame clock asked for it.
    long long FramesShown() const { return framesShown; }
    // A tick is held while a sequence runs; the timer stopped or started again lets it go.
    bool TickHeld() const { return tickHeld; }
    // The start's spin is over and the buttons have been enabled once.
    bool Ready() const { return ready; }

    // Where a sound reaches the sound card, and how long it lasts there; tests stand in for
    // the card here.
    std::function<std::chrono::microseconds(const char* file, SoundMode mode)> playWave;

signals:
    // The game timer's tick, never inside a sequence: one that falls due during a sequence
    // comes once it has ended, once, as the window system always delivered a late tick.
    void Tick();

private:
    void OnTimeout();
    void WaitForSound(std::chrono::microseconds length);

    CSequenceRunner& runner;
    std::unique_ptr<CFrameClock> clock;
    CMachineView& view;
    const CMachinePictures& pictures;
    CSound& sound;
    Ui::KavrimDlg& ui;
    CValuesKeeper& values;
    CMachine& machine;
    QTimer timer;  // the one game timer
    bool tickHeld = false;
    long long framesShown = 0;
    double pace = 1.0;
    bool saves = true;
    bool playHadFocus = false;
    bool ready = false;
};
