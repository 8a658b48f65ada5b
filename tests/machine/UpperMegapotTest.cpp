// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/machine/UpperTestSupport.h"

namespace {

std::vector<int> Lamps(const CMachine& m)
{
    return {m.megapotLamps[0], m.megapotLamps[1], m.megapotLamps[2], m.megapotLamps[3], m.megapotLamps[4]};
}

}  // namespace

// Feeding: g = Roll(3) only when the pot holds something, then p = Roll(100) when g >= 1
// and Bank > 4.00.
TEST(UpperMegapot, FeedingByDrawAndBank)
{
    struct Case {
        int potBefore;
        int bankUnits;
        std::vector<Draw> draws;
        int potAfter;
    };
    const Case cases[] = {
        {0, 21, {{100, 50}}, 4},   // an empty pot is always fed
        {0, 20, {}, 0},            // Bank 4.00 feeds nothing
        {8, 100000, {{3, 0}}, 8},  // a holding pot skips one start in three
        {8, 21, {{3, 1}, {100, 79}}, 12},
        {8, 41, {{3, 2}, {100, 80}}, 16},
        {8, 41, {{3, 1}, {100, 89}}, 16},
        {8, 40, {{3, 1}, {100, 80}}, 12},  // 8 not covered: 4
        {8, 61, {{3, 1}, {100, 90}}, 20},
        {8, 61, {{3, 1}, {100, 94}}, 20},
        {8, 60, {{3, 1}, {100, 94}}, 12},
        {8, 81, {{3, 1}, {100, 95}}, 24},
        {8, 81, {{3, 1}, {100, 97}}, 24},
        {8, 80, {{3, 1}, {100, 97}}, 12},
        {8, 101, {{3, 1}, {100, 98}}, 28},
        {8, 101, {{3, 2}, {100, 99}}, 28},
        {8, 100, {{3, 1}, {100, 99}}, 12},  // 20 only when Bank > 20.00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pot " + std::to_string(c.potBefore) + " bank units " + std::to_string(c.bankUnits) +
                     (c.draws.empty() ? "" : " last draw " + std::to_string(c.draws.back().value)));
        const unsigned int seed = SeedWhere([&c] {
            for (const Draw& d : c.draws)
                if (Roll(d.range) != d.value) return false;
            return true;
        });
        ASSERT_NE(seed, 0u);
        SeedRoll(seed);
        CMachine m = MachineWithBank(c.bankUnits);
        m.megapot = c.potBefore;
        m.PrepareMegapot();
        EXPECT_EQ(m.megapot, c.potAfter);
        EXPECT_STREQ(m.message, "MEGAPOT!!!       MEGAPOT!!!");
    }
}

// Lamp values after the feeding draws: Roll(3), Roll(5), Roll(6), Roll(4), Roll(3) with a
// large bank on a start that did not feed; Roll(3), Roll(2), Roll(4), Roll(2), Roll(3) on
// one that did; otherwise all 1. Below a pot of 36 the rightmost lamp is Roll(4) + 1, or 1
// with Bank <= 12.00.
TEST(UpperMegapot, LampValuesByBankAndPot)
{
    struct Case {
        int potBefore;
        int bankUnits;
        std::vector<Draw> draws;
        std::vector<int> lamps;
    };
    const Case cases[] = {
        {40, 121, {{3, 0}, {3, 2}, {5, 4}, {6, 5}, {4, 3}, {3, 0}}, {2, 4, 5, 3, 0}},
        {20, 121, {{3, 0}, {3, 1}, {5, 0}, {6, 0}, {4, 0}, {3, 0}, {4, 3}}, {1, 0, 0, 0, 4}},
        {40, 120, {{3, 0}}, {1, 1, 1, 1, 1}},  // not fed and Bank 24.00: all 1
        {0, 101, {{100, 0}, {3, 2}, {2, 1}, {4, 3}, {2, 0}, {3, 0}, {4, 0}}, {2, 1, 3, 0, 1}},
        {36, 121, {{3, 0}, {3, 0}, {5, 0}, {6, 0}, {4, 0}, {3, 0}}, {0, 0, 0, 0, 0}},  // 36 pays: no last draw
        {32, 101, {{3, 1}, {100, 0}, {3, 0}, {2, 0}, {4, 0}, {2, 0}, {3, 0}}, {0, 0, 0, 0, 0}},  // fed to 36
        {0, 100, {{100, 0}, {4, 3}}, {1, 1, 1, 1, 4}},  // Bank 20.00: all 1 but the last
        {0, 61, {{100, 0}, {4, 2}}, {1, 1, 1, 1, 3}},
        {0, 60, {{100, 0}}, {1, 1, 1, 1, 1}},  // Bank 12.00: the last is 1 too
        {0, 20, {}, {1, 1, 1, 1, 1}},          // nothing fed, nothing drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pot " + std::to_string(c.potBefore) + " bank units " + std::to_string(c.bankUnits));
        const unsigned int seed = SeedWhere([&c] {
            for (const Draw& d : c.draws)
                if (Roll(d.range) != d.value) return false;
            return true;
        });
        ASSERT_NE(seed, 0u);
        SkipDraws(seed, c.draws);
        const unsigned int stateAfter = RollState();
        SeedRoll(seed);
        CMachine m = MachineWithBank(c.bankUnits);
        m.megapot = c.potBefore;
        m.PrepareMegapot();
        EXPECT_EQ(Lamps(m), c.lamps);
        EXPECT_EQ(RollState(), stateAfter);
    }
}

TEST(UpperMegapot, LampPayment)
{
    struct Case {
        std::vector<int> lamps;
        int pot;
        int lamp;
        int lampAfter;
        double prize;
        int potAfter;
    };
    const Case cases[] = {
        {{2, 1, 1, 1, 1}, 40, 0, 0, 8.0, 40},
        {{1, 1, 1, 1, 5}, 0, 4, 4, 20.0, 0},
        {{1, 0, 1, 1, 1}, 40, 1, 1, 40.0, 0},  // the pot is won and emptied: ten steps
        {{1, 1, 0, 1, 1}, 36, 2, 2, 36.0, 0},
        {{1, 1, 0, 1, 3}, 32, 2, 4, 12.0, 32},  // below 36 the light moves to the last lamp
        // A pot that is no multiple of 4 (only a values file makes one) is won in whole
        // steps; the rest goes with it.
        {{1, 0, 1, 1, 1}, 37, 1, 1, 36.0, 0},
        {{1, 0, 1, 1, 1}, 39, 1, 1, 36.0, 0},
        {{1, 0, 1, 1, 1}, 41, 1, 1, 40.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lamp " + std::to_string(c.lamp) + " pot " + std::to_string(c.pot));
        CMachine m = MachineWithBank(1000);
        for (int i = 0; i < 5; ++i) m.megapotLamps[i] = c.lamps[i];
        m.megapot = c.pot;
        m.upperState = UpperMegapot;
        int lamp = c.lamp;
        m.PayMegapotLamp(lamp);
        EXPECT_EQ(lamp, c.lampAfter);
        EXPECT_EQ(m.prize, c.prize);
        EXPECT_EQ(m.upperSteps, static_cast<int>(c.prize) / 4);
        EXPECT_EQ(m.megapot, c.potAfter);
        EXPECT_EQ(m.upperState, UpperPrizeHeld);
    }
}

// Whatever the bank and the pot, a stopped megapot holds a prize of at least one step.
TEST(UpperMegapot, AStopAlwaysHoldsAPrizeOfAtLeastFourEuros)
{
    const int banks[] = {0, 20, 21, 60, 61, 100, 101, 120, 121, 5000};
    const int pots[] = {0, 4, 32, 36, 100};
    for (int bank : banks) {
        for (int pot : pots) {
            for (unsigned int seed = 1; seed <= 300; ++seed) {
                SeedRoll(seed);
                CMachine m = MachineWithBank(bank);
                m.megapot = pot;
                m.upperState = UpperMegapot;
                m.PrepareMegapot();
                const int potBefore = m.megapot;
                int lamp = Roll(5);
                m.PayMegapotLamp(lamp);
                ASSERT_EQ(m.upperState, UpperPrizeHeld);
                ASSERT_GE(m.prize, 4.0) << "bank " << bank << " pot " << pot << " seed " << seed;
                ASSERT_EQ(m.prize, 4.0 * m.upperSteps);
                ASSERT_TRUE(lamp >= 0 && lamp < 5);
                if (m.megapot != potBefore) {
                    ASSERT_EQ(m.prize, potBefore);  // the whole pot, once
                }
                if (bank <= 100) {
                    ASSERT_LE(m.prize, 16.0);  // only a bank above 20.00 puts the pot behind a lamp
                }
            }
        }
    }
}
