// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/Money.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"

// Turns euro amounts into whole steps or units, dropping any remainder: a 20.00 prize is 5 upper
// steps.
int CMachine::UpperSteps() const
{
    return static_cast<int>(prize / upperStepEuros);
}

int EurosToUnits(double euros)
{
    return static_cast<int>(euros / 0.2);
}
