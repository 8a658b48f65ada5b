// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/Money.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"

void CMachine::TakeStake()
{
    totalPlays += 1;
    moneyPlayed += stakeEuros;
    if (totalPlays % 5 == 0)
        potUnits += 1;
    else
        bankUnits += 1;
}

double CMachine::Bank() const
{
    return bankUnits * 0.2;
}

int CMachine::UpperSteps() const
{
    return static_cast<int>(prize / upperStepEuros);
}

int EurosToUnits(double euros)
{
    return static_cast<int>(euros / 0.2);
}
