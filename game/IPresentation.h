// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>

#include "platform/SoundMode.h"

// What the handler sequences need from the window, and no more. The window implements it
// with Qt (CWindowPresentation); the tests record the calls; the simulator does nothing, at
// once.
//
// A sequence is written as a plain function that runs from its press or tick to its end.
// Where it waits (FrameDone, a SoundMode::Sync sound) the window gives its thread back to
// the event loop and goes on when the time has come; a presentation that shows nothing
// returns at once.
class IPresentation {
public:
    virtual ~IPresentation() = default;

    // Copies the whole picture `resource` to (x, y) of the client area, in logical pixels.
    // Drawn at once and kept until drawn over.
    virtual void DrawPicture(int resource, int x, int y) = 0;
    // Copies the 90 x 180 window of strip picture `resource` that starts at row `offset`.
    virtual void DrawStripWindow(int resource, int offset, int x, int y) = 0;
    // One animation frame has been drawn and lasts `microseconds`: the window paces the
    // animation and shows the surface at the screen's rate, returning when the next frame
    // is due; an instant clock returns at once.
    virtual void FrameDone(int microseconds) = 0;
    // False for a presentation that shows nothing (the simulator): spins and rolls then
    // skip their frames, which never change the machine, and end at once.
    virtual bool Animates() const { return true; }
    // False for a presentation nobody sees (the simulator): the game then draws no
    // stopped pictures and formats no message text, and may leave out the sounds, the
    // button states and the saves of a press; the timer it always keeps. Asked once, when
    // the game is made.
    virtual bool Shows() const { return true; }
    // Wall-clock time in whole seconds, which the speed calibration measures with.
    virtual std::time_t CurrentSeconds() = 0;

    // Wave files by name; a missing file plays nothing. Sync returns when the sound has
    // ended.
    virtual void PlaySound(const char* file, SoundMode mode) = 0;
    virtual void StopSound() = 0;

    // The one game timer; starting it while it runs restarts it with the new period.
    virtual void StartTimer(int periodMs) = 0;
    virtual void StopTimer() = 0;

    virtual void EnablePlayButton(bool enable) = 0;
    // Buttons 1000, 1006, 1001, 1002, 1004 and 1005, together.
    virtual void EnableGameButtons(bool enable) = 0;
    // The three reel buttons 1002, 1004, 1005: "", "RETENCION" or "AVANCE".
    virtual void SetReelButtonCaptions(const char* caption) = 0;

    // Rewrites the values file from the machine; a failure is silent.
    virtual void SaveValues() = 0;
};
