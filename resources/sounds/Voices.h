// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resources/sounds/Synth.h"

// One wave file of the machine: its name, how it is made, whether the program loops it (a
// looped sound meets itself at the seam, so it gets no fades), and how loud it is heard.
struct Voice {
    const char* file;
    Samples (*make)();
    bool loops;
    double loudness;  // LUFS
};

extern const Voice voices[9];
