// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

void CMachine::PrepareMegapot()
{
    // An empty pot is always fed; a pot already holding something two times in three.
    const int g = megapot == 0 ? 1 : Roll(3);

    if (g >= 1 && Bank() > 4.0) {
        const int p = Roll(100);
        if (p >= 80 && p < 90 && Bank() > 8.0)
            megapot += 8;
        else if (p >= 90 && p < 95 && Bank() > 12.0)
            megapot += 12;
        else if (p >= 95 && p < 98 && Bank() > 16.0)
            megapot += 16;
        else if (p >= 98 && Bank() > 20.0)
            megapot += 20;
        else
            megapot += 4;  // p < 80, or a larger feed the bank cannot stand
    }

    // Left to right, one draw per lamp. Only a draw that can give 0 lets a lamp stand
    // for the pot.
    if (Bank() > 24.0 && g == 0) {
        constexpr int ranges[5] = {3, 5, 6, 4, 3};
        for (int i = 0; i < 5; ++i) megapotLamps[i] = Roll(ranges[i]);
    } else if (Bank() > 20.0 && g >= 1) {
        constexpr int ranges[5] = {3, 2, 4, 2, 3};
        for (int i = 0; i < 5; ++i) megapotLamps[i] = Roll(ranges[i]);
    } else {
        for (int& lamp : megapotLamps) lamp = 1;
    }

    // A stop on a 0 lamp below the paying pot moves to the rightmost lamp, so that lamp must
    // be worth something.
    if (megapot < megapotPaysFrom) megapotLamps[4] = Bank() > 12.0 ? Roll(4) + 1 : 1;

    SetMessage("MEGAPOT!!!       MEGAPOT!!!");
}

void CMachine::PayMegapotLamp(int& lamp)
{
    const int v = megapotLamps[lamp];
    if (v != 0) {
        prize = upperStepEuros * v;
    } else if (megapot >= megapotPaysFrom) {
        // Held and paid in whole steps like every upper prize: what a pot holds beyond
        // them (only a values file can make one so) goes with it, as the rest of a prize
        // paid at once does.
        prize = upperStepEuros * static_cast<int>(megapot / upperStepEuros);
        megapot = 0;
    } else {
        lamp = 4;
        prize = upperStepEuros * megapotLamps[4];
    }
    upperSteps = UpperSteps();
    upperState = UpperPrizeHeld;
}
