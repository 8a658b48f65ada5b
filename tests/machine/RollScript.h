// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <initializer_list>

#include "machine/Roll.h"

// The game's generator written out again from its formula, so tests can foresee draws and
// arrange the next ones without trusting the implementation under test.
class CRollModel {
public:
    explicit CRollModel(unsigned int state) : state(state) {}

    static unsigned int Step(unsigned int s)
    {
        return static_cast<unsigned int>((std::uint64_t{s} * 214013u + 2531011u) % 4294967296u);
    }
    static int Value(unsigned int s, int n) { return static_cast<int>((s >> 16) & 0x7FFFu) % n; }

    // The state whose next step is s.
    static unsigned int Before(unsigned int s)
    {
        // Inverse of the multiplier modulo 2^32, by Newton's iteration (odd multiplier).
        std::uint32_t inverse = 214013u;
        for (int i = 0; i < 5; ++i) {
            inverse *= 2u - 214013u * inverse;
        }
        return (s - 2531011u) * inverse;
    }

    int Next(int n)
    {
        state = Step(state);
        return Value(state, n);
    }

    unsigned int state;
};

// One wanted draw: Roll(n) returning value; value -1 takes whatever comes.
struct SDraw {
    int n;
    int value;
};

// Sets the generator so that the next draws come out as wanted. The first draw is made
// exact by choosing the state it produces; the others are searched for. Returns false when
// no state was found.
inline bool ArrangeDraws(std::initializer_list<SDraw> draws)
{
    const SDraw first = *draws.begin();
    for (unsigned int top = 0; top < 32768u; ++top) {
        if (first.value >= 0 && static_cast<int>(top) % first.n != first.value) {
            continue;
        }
        for (unsigned int high = 0; high < 2; ++high) {
            for (unsigned int low = 0; low < 65536u; ++low) {
                const unsigned int after = (high << 31) | (top << 16) | low;
                CRollModel model(after);
                bool fits = true;
                for (auto it = draws.begin() + 1; it != draws.end() && fits; ++it) {
                    const int value = model.Next(it->n);
                    fits = it->value < 0 || value == it->value;
                }
                if (fits) {
                    SetRollState(CRollModel::Before(after));
                    return true;
                }
            }
        }
    }
    return false;
}
