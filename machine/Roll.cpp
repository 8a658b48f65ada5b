// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/Roll.h"

namespace {
unsigned int rollState = 1;
}

int Roll(int n)
{
    rollState = rollState * 214013u + 2531011u;  // unsigned: wraps modulo 2^32
    return static_cast<int>((rollState >> 16) & 0x7FFFu) % n;
}

void SeedRoll(unsigned int seed)
{
    rollState = seed;
}

unsigned int RollState()
{
    return rollState;
}

void SetRollState(unsigned int state)
{
    rollState = state;
}
