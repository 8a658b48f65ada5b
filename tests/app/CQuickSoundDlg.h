// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <utility>

#include "tests/app/CTestedDlg.h"

// The real window, except that a sound the player would wait for ("slot_payoff.wav",
// "sorpresa.wav") ends at once, so that long runs of plays and collects fit in a test.
// Every other sound plays as it does in the game.
class CQuickSoundDlg : public CTestedDlg {
public:
    template <class... Arguments>
    explicit CQuickSoundDlg(Arguments&&... arguments) : CTestedDlg(std::forward<Arguments>(arguments)...)
    {
        Presentation().playWave = [this](const char* file, SoundMode mode) {
            ++sounds;
            if (mode == SoundMode::Sync) return std::chrono::microseconds(0);
            return Sound().Play(file, mode);
        };
    }

    long sounds = 0;
};
