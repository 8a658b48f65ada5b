// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a sound is played: the three ways the machine's platform has always offered. Plain
// C++, no Qt, so that the handler sequences (game/) name the modes that CSound plays.
enum class SoundMode {
    Async,  // starts and returns; replaces the sound playing
    Sync,   // returns when the sound has ended
    Loop,   // starts, repeats until stopped or replaced
};
