// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one pseudo-random source of both games: a 32-bit linear congruential generator,
// state = state x 214013 + 2531011, each draw giving bits 16 to 30 of the new state.
// Sharing it is what lets one seed reproduce a whole session of base and upper plays.

// Each thread has its own sequence: the window plays on one thread, and the simulator plays
// each machine of a hall on one thread, from that machine's own seed.
extern constinit thread_local unsigned int rollState;

// The next draw modulo n (n > 0): 0 to n - 1. Inline, so that a draw with a constant n
// costs a multiplication rather than a division.
inline int Roll(int n)
{
    rollState = rollState * 214013u + 2531011u;  // unsigned: wraps modulo 2^32
    return static_cast<int>((rollState >> 16) & 0x7FFFu) % n;
}

// Starts the sequence again from seed. The window seeds it from the clock.
void SeedRoll(unsigned int seed);

// The generator's state, to save and restore a sequence (tests, the simulator).
unsigned int RollState();
void SetRollState(unsigned int state);
