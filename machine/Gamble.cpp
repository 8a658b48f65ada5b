// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/Roll.h"

namespace {

// The prize ladder: a gamble on `from` wins `to` when the draw is above `limit` and the
// bank can cover `to`. Prizes from 20.00 up have no rung above them and always lose.
struct Rung {
    double from;
    double to;
    int limit;
};
constexpr Rung ladder[] = {
    {0.8, 1.6, 60}, {1.6, 2.4, 80}, {2.4, 4.0, 80}, {4.0, 8.0, 80}, {8.0, 20.0, 90},
};

}  // namespace

void CMachine::Gamble()
{
    const int g = Roll(100);
    for (const Rung& rung : ladder) {
        if (prize == rung.from) {
            if (g > rung.limit && Bank() > rung.to) {
                prize = rung.to;
                baseState = BasePrizeRaised;
                return;
            }
            break;
        }
    }
    baseState = BaseIdle;  // lost: LoseGamble turns the prize into bonus
}

void CMachine::LoseGamble()
{
    bonus += static_cast<int>(prize / 0.8);
    if (prize > 2.0) {
        bonus += 1;
    }
    prize = 0.0;
}
