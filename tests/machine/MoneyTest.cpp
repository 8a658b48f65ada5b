// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "machine/CMachine.h"
#include "machine/Money.h"

namespace {

TEST(Money, EurosBecomeUnitsByDividingAndTruncating)
{
    struct Case {
        double euros;
        int units;
    };
    const Case cases[] = {
        {0.0, 0},  {0.8, 4},  {1.6, 8},    {2.4, 11},  // 2.4 / 0.2 is just below 12
        {4.0, 20}, {8.0, 40}, {20.0, 100}, {40.0, 200}, {80.0, 400}, {12.0, 60}, {44.0, 220}, {0.19, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EurosToUnits(c.euros), c.units) << c.euros;
    }
}

// Every test of what the machine can afford is Bank() > amount, in doubles.
TEST(Money, BankIsComparedStrictlyInDoubles)
{
    struct Case {
        int bankUnits;
        double amount;
        bool exceeds;
    };
    const Case cases[] = {
        {12, 2.4, true},  // 12 x 0.2 lands just above the double 2.4
        {11, 2.4, false},   {4, 0.8, false},   {5, 0.8, true},   {8, 1.6, false},    {9, 1.6, true},
        {20, 4.0, false},   {21, 4.0, true},   {40, 8.0, false}, {100, 20.0, false}, {200, 40.0, false},
        {400, 80.0, false}, {401, 80.0, true}, {-5, 0.0, false},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.bankUnits = c.bankUnits;
        EXPECT_EQ(m.Bank() > c.amount, c.exceeds) << c.bankUnits << " units against " << c.amount;
    }
}

}  // namespace
