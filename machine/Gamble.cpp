// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

// Moves a prize one rung up the ladder or gives it up for bonus; a loss leaves prize set, because
// LoseGamble reads it.
void CMachine::Gamble()
{
    const int g = Roll(100);
    for (const LadderRung& rung : gambleLadder) {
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
    // Truncated before the extra credit is added: 4.00 gives 5 + 1 = 6, while 1.60 gives just 2.
    bonus += static_cast<int>(prize / 0.8);
    if (prize > 2.0) {
        bonus += 1;
    }
    prize = 0.0;
}
