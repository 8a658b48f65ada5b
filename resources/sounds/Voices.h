// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resources/sounds/Synth.h"

// One wave file of the machine: its name, how it is made, and whether the program loops it
// (a looped sound meets itself at the seam, so it gets no fades).
struct Voice {
    const char* file;
    Samples (*make)();
    bool loops;
};

extern const Voice voices[9];
