// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/app/CTestedDlg.h"

// The real window, except that a sound the player would wait for ("slot_payoff.wav",
// "sorpresa.wav") ends at once, so that long runs of plays and collects fit in a test.
// Every other sound plays as it does in the game.
class CQuickSoundDlg : public CTestedDlg {
public:
    using CTestedDlg::CTestedDlg;

    void PlaySound(const char* file, SoundMode mode) override
    {
        ++sounds;
        if (mode != SoundMode::Sync) CKavrimDlg::PlaySound(file, mode);
    }

    long sounds = 0;
};
