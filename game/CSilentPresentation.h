// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/IPresentation.h"

// The window for a machine nobody watches (the simulator, and the seed searches of the tools
// and the tests): it draws, plays and saves nothing and animates nothing, so a spin ends at
// once, and says so (Shows), so the game does not even format a message or work out a
// picture. It only remembers whether the game timer runs, which a player needs to know to
// let a megapot or a feature run before pressing.
class CSilentPresentation final : public IPresentation {
public:
    bool timerRunning = false;
    int timerPeriodMs = 0;

    void DrawPicture(int, int, int) override {}
    void DrawStripWindow(int, int, int, int) override {}
    void FrameDone(int) override {}
    bool Animates() const override { return false; }
    bool Shows() const override { return false; }
    std::time_t CurrentSeconds() override { return 0; }
    void PlaySound(const char*, SoundMode) override {}
    void StopSound() override {}
    void StartTimer(int periodMs) override
    {
        timerRunning = true;
        timerPeriodMs = periodMs;
    }
    void StopTimer() override { timerRunning = false; }
    void EnablePlayButton(bool) override {}
    void EnableGameButtons(bool) override {}
    void SetReelButtonCaptions(const char*) override {}
    // Whoever needs the machine kept saves it: the simulator at the end of a run, when asked to.
    void SaveValues() override {}
};
