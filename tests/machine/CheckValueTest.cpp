// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "machine/CMachine.h"

namespace {

// The check value worked out in 64 bits and reduced to 32, independently of the machine.
int ExpectedCheck(const CMachine& m)
{
    // Widening the first operand makes the whole left-to-right sum 64-bit, so six times INT_MAX
    // gives 12884901882 without overflow.
    const std::int64_t sum = std::int64_t{m.totalPlays} + m.paidUnits + m.potUnits + m.bankUnits + m.bonus + m.megapot;
    // Unsigned arithmetic wraps by definition, and the low 32 bits come out the same whether the
    // reduction happens at each step or once at the end.
    const std::uint64_t value = static_cast<std::uint64_t>(sum) * CMachine::checkMultiplier + CMachine::checkAddend;
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

// The rows below fill these fields by position, so reordering them would silently change the
// cases. In {100, 30, 20, 50, 7, 12} the 100 plays equal 30 paid + 20 pot + 50 bank.
struct SCounters {
    int totalPlays, paidUnits, potUnits, bankUnits, bonus, megapot;
};

// Leaves checkValue as the constructor set it, so a caller must compute or assign one before
// verifying.
CMachine WithCounters(const SCounters& c)
{
    CMachine m;
    m.totalPlays = c.totalPlays;
    m.paidUnits = c.paidUnits;
    m.potUnits = c.potUnits;
    m.bankUnits = c.bankUnits;
    m.bonus = c.bonus;
    m.megapot = c.megapot;
    return m;
}

TEST(CheckValue, SumTimesMultiplierPlusAddendWrappingIn32Bits)
{
    const SCounters cases[] = {
        {0, 0, 0, 0, 0, 0},
        {100, 30, 20, 50, 7, 12},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN, 5, -300, 0},
        {270000, 0, 54000, 216000, 0, 0},  // the product alone passes 2^31
    };
    for (const SCounters& c : cases) {
        CMachine m = WithCounters(c);
        m.ComputeCheckValue();
        EXPECT_EQ(m.checkValue, ExpectedCheck(m)) << c.totalPlays;
    }
    // A new machine must already carry the check value of its start counters, with no call to
    // ComputeCheckValue.
    EXPECT_EQ(CMachine{}.checkValue, ExpectedCheck(CMachine{}));
}

TEST(VerifyValues, PassesCountersThatAddUpAndMatchTheirCheck)
{
    // In each row the plays equal paid + pot + bank, as in 10 = 40 + 2 - 32. Bonus and megapot
    // stand outside that relation and enter only the check value.
    const SCounters cases[] = {
        {0, 0, 0, 0, 0, 0},
        {100, 30, 20, 50, 7, 12},
        {10, 40, 2, -32, 0, 0},  // a bank driven below zero by a held prize
        {INT_MAX, 0, 0, INT_MAX, 120, 4000},
    };
    for (const SCounters& c : cases) {
        CMachine m = WithCounters(c);
        m.ComputeCheckValue();
        EXPECT_TRUE(m.VerifyValues()) << c.totalPlays;
        // A machine that passes must keep its counters; only a refusal clears them.
        EXPECT_EQ(m.totalPlays, c.totalPlays);
        EXPECT_EQ(m.bonus, c.bonus);
    }
    CMachine fresh;
    EXPECT_TRUE(fresh.VerifyValues());
}

TEST(VerifyValues, RefusesEditedCountersAndStartsThemFromZero)
{
    struct Case {
        const char* what;
        SCounters saved;
        SCounters edited;
    };
    const SCounters good = {100, 30, 20, 50, 7, 12};
    // Raising plays and bank together keeps the relation, 110 = 30 + 20 + 60, so only the check
    // value can catch it; the same goes for bonus and megapot, which the relation leaves out. The
    // last row is the reverse: INT_MAX + INT_MAX + 2 is 2^32, which is 0 in 32 bits, so the check
    // value still matches and only an exact sum refuses it.
    const Case cases[] = {
        {"plays raised alone", good, {101, 30, 20, 50, 7, 12}},
        {"bank and plays raised together", good, {110, 30, 20, 60, 7, 12}},
        {"bonus raised alone", good, {100, 30, 20, 50, 70, 12}},
        {"megapot raised alone", good, {100, 30, 20, 50, 7, 500}},
        {"counters that only add up modulo 2^32", {0, 0, 0, 0, 0, 0}, {0, INT_MAX, INT_MAX, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        CMachine m = WithCounters(c.saved);
        m.ComputeCheckValue();
        const int check = m.checkValue;
        CMachine edited = WithCounters(c.edited);
        edited.checkValue = check;
        // Both differ from the start values, Plum and 5, so the test can tell that a refusal
        // resets the counters and leaves the reels and board alone.
        edited.reels[0][1] = BlueBar;
        edited.upperBoard[4] = 6;
        EXPECT_FALSE(edited.VerifyValues()) << c.what;
        EXPECT_EQ(edited.totalPlays, 0) << c.what;
        EXPECT_EQ(edited.paidUnits, 0);
        EXPECT_EQ(edited.potUnits, 0);
        EXPECT_EQ(edited.bankUnits, 0);
        EXPECT_EQ(edited.bonus, 0);
        EXPECT_EQ(edited.megapot, 0);
        EXPECT_EQ(edited.checkValue, check);  // kept: the next save writes a fresh one
        EXPECT_EQ(edited.reels[0][1], BlueBar);
        EXPECT_EQ(edited.upperBoard[4], 6);
    }
}

TEST(RelationHolds, AddsTheThreeCountersExactlyWithoutWrapping)
{
    // The order here is bank, pot, paid, unlike SCounters, which has paid, pot, bank.
    struct Case {
        int totalPlays, bankUnits, potUnits, paidUnits;
        bool holds;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},
        {10, 2, 2, 6, true},
        {10, -4, 2, 12, true},  // a bank below zero after a megapot
        {10, 2, 2, 7, false},
        // In 32 bits the sum wraps round to 2: the relation must still fail.
        {2, INT_MAX, INT_MAX, 4, false},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.totalPlays = c.totalPlays;
        m.bankUnits = c.bankUnits;
        m.potUnits = c.potUnits;
        m.paidUnits = c.paidUnits;
        EXPECT_EQ(m.RelationHolds(), c.holds) << c.totalPlays << " " << c.bankUnits << " " << c.paidUnits;
    }
}

}  // namespace
