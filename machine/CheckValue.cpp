// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>

#include "machine/CMachine.h"

namespace {

// (sum of the six counters) x multiplier + addend, wrapping in 32 bits. Done in unsigned
// arithmetic, where wrapping is defined; the conversion back to int is modular.
int CheckValueOf(const CMachine& m)
{
    const unsigned sum = static_cast<unsigned>(m.totalPlays) + static_cast<unsigned>(m.paidUnits) +
                         static_cast<unsigned>(m.potUnits) + static_cast<unsigned>(m.bankUnits) +
                         static_cast<unsigned>(m.bonus) + static_cast<unsigned>(m.megapot);
    return static_cast<int>(sum * static_cast<unsigned>(CMachine::checkMultiplier) +
                            static_cast<unsigned>(CMachine::checkAddend));
}

}  // namespace

void CMachine::ComputeCheckValue()
{
    checkValue = CheckValueOf(*this);
}

bool CMachine::RelationHolds() const
{
    return std::int64_t{totalPlays} - paidUnits - potUnits - bankUnits == 0;
}

bool CMachine::VerifyValues()
{
    if (RelationHolds() && CheckValueOf(*this) == checkValue) {
        return true;
    }
    bankUnits = 0;
    potUnits = 0;
    totalPlays = 0;
    paidUnits = 0;
    bonus = 0;
    megapot = 0;
    return false;
}
