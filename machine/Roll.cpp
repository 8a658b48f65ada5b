// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/Roll.h"

// Keeps one generator state per thread; a state read with RollState and put back with SetRollState
// replays the same draws.
constinit thread_local unsigned int rollState = 1;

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
