// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

// The one pseudo-random source of both games: a 32-bit linear congruential generator,
// state = state x 214013 + 2531011, each draw giving bits 16 to 30 of the new state.
// Sharing it is what lets one seed reproduce a whole session of base and upper plays.

// Each thread has its own sequence: the window plays on one thread, and the simulator plays
// each machine of a hall on one thread, from that machine's own seed.
extern constinit thread_local unsigned int rollState;
inline constexpr unsigned int rollMultiplier = 214013u;
inline constexpr unsigned int rollIncrement = 2531011u;

// The draw modulo n (n > 0) that a state gives: 0 to n - 1.
constexpr int RollValue(unsigned int state, int n)
{
    return static_cast<int>((state >> 16) & 0x7FFFu) % n;
}

// The next draw modulo n (n > 0). Inline, so that a draw with a constant n costs a
// multiplication rather than a division.
inline int Roll(int n)
{
    rollState = rollState * rollMultiplier + rollIncrement;  // unsigned: wraps modulo 2^32
    return RollValue(rollState, n);
}

// The generator `steps` draws on in one step: the formula applied `steps` times and folded
// into one multiplication and one addition (modulo 2^32, as the generator wraps).
struct RollJump {
    unsigned int multiplier = 1u;
    unsigned int increment = 0u;

    constexpr unsigned int From(unsigned int state) const { return state * multiplier + increment; }
};
constexpr RollJump RollAhead(int steps)
{
    RollJump jump;
    for (int i = 0; i < steps; ++i)
        jump = {jump.multiplier * rollMultiplier, jump.increment * rollMultiplier + rollIncrement};
    return jump;
}
template <int steps>
inline constexpr RollJump rollAhead = RollAhead(steps);

// The next `count` draws modulo n, in order: what `count` calls of Roll(n) give, and the
// generator ends where they leave it. Each draw is computed from the state before the first,
// so none waits for the one before: several draws cost about the time of one.
template <int count>
inline void RollSeveral(int n, int (&draws)[count])
{
    const unsigned int state = rollState;
    [&]<int... k>(std::integer_sequence<int, k...>)
    {
        ((draws[k] = RollValue(rollAhead<k + 1>.From(state), n)), ...);
    }
    (std::make_integer_sequence<int, count>{});
    rollState = rollAhead<count>.From(state);
}

// Starts the sequence again from seed. The window seeds it from the clock.
void SeedRoll(unsigned int seed);

// The generator's state, to save and restore a sequence (tests, the simulator).
unsigned int RollState();
void SetRollState(unsigned int state);
