// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CPlayer.h"

#include <bit>

#include "machine/CMachine.h"
#include "machine/PayTable.h"

bool CPlayer::Gambles(double prize) const
{
    return prize > 0.0 && prize < options.gambleTo;
}

int CPlayer::HoldMask(const CMachine& machine) const
{
    if (options.hold == HoldPolicy::None) return 0;
    const int p1 = machine.reels[0][1], p2 = machine.reels[1][1], p3 = machine.reels[2][1];
    int mask = 0;
    int symbol = Bell;
    if (p1 == p2) {
        mask = 0b011;
        symbol = p1;
    } else if (p2 == p3) {
        mask = 0b110;
        symbol = p2;
    } else if (p1 == p3) {
        mask = 0b101;
        symbol = p1;
    }
    // An Orange held alone on reel 3 completes the line for half the draws, against less
    // than a third for the held pair; every other symbol does better held in pairs.
    if (options.hold == HoldPolicy::Best && symbol == Orange && (mask & 0b100)) mask = 0b100;
    return mask;
}

int CPlayer::NudgeReel(const CMachine& machine) const
{
    if (options.nudge == NudgePolicy::None || machine.nudgesLeft <= 0) return 0;
    const int left = machine.nudgesLeft;
    // Only a symbol in sight (pay line or top row) on two reels or more can be worth a
    // nudge: the others are not looked at.
    unsigned inSight[3];
    for (int r = 0; r < 3; ++r) inSight[r] = (1u << (machine.reels[r][1] & 31)) | (1u << (machine.reels[r][2] & 31));
    const unsigned candidates = (inSight[0] & inSight[1]) | (inSight[1] & inSight[2]) | (inSight[0] & inSight[2]);
    int bestReel = 0;
    double bestPrize = 0.0;
    bool bestComplete = false;
    // The candidates from the cheapest symbol up, bit by bit: the bells (bit 0) make no line.
    for (unsigned rest = candidates & ~1u & ((1u << baseSymbolCount) - 1); rest != 0; rest &= rest - 1) {
        const int symbol = std::countr_zero(rest);
        int seen = 0, cost = 0, reelToNudge = 0, unseenReel = 0;
        for (int r = 0; r < 3; ++r) {
            if (machine.reels[r][1] == symbol) {
                ++seen;
            } else if (machine.reels[r][2] == symbol) {
                ++seen;
                ++cost;
                if (!reelToNudge) reelToNudge = r + 1;
            } else {
                unseenReel = r + 1;
            }
        }
        // A line in sight: every reel shows the symbol on the pay line or just above it.
        bool complete = seen == 3 && cost > 0 && cost <= left;
        // Two reels show it and the nudges would still reach two rows up on the third:
        // nudge the third to see what comes.
        bool worthLooking = seen == 2 && cost + 2 <= left;
        if (!complete && !worthLooking) continue;
        if (bestComplete && !complete) continue;
        // The dearer line wins when two are in reach.
        if (complete == bestComplete && basePrizes[symbol] <= bestPrize) continue;
        bestComplete = complete;
        bestPrize = basePrizes[symbol];
        bestReel = complete ? reelToNudge : unseenReel;
    }
    return bestReel;
}
