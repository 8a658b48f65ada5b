// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "machine/CMachine.h"
#include "machine/Money.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"

namespace {

// The money moves of the Play and Collect presses, as the handlers make them.
void TakeStake(CMachine& m)
{
    m.totalPlays += 1;
    m.moneyPlayed += 0.2;
    if (m.totalPlays % 5 == 0) {
        m.potUnits += 1;
    } else {
        m.bankUnits += 1;
    }
}

void Collect(CMachine& m)
{
    const int units = EurosToUnits(m.prize);
    m.bankUnits -= units;
    m.paidUnits += units;
    m.moneyPaid += m.prize;
    m.prize = 0.0;
    m.baseState = BaseIdle;
    m.nudgesLeft = 0;
}

bool LineWins(const CMachine& m)
{
    return m.reels[0][1] == m.reels[1][1] && m.reels[1][1] == m.reels[2][1] && m.reels[0][1] != Bell;
}

// A line judged after holds or nudges: a win shows its prize, anything else is idle.
void Judge(CMachine& m)
{
    m.CountBells();
    if (LineWins(m)) {
        m.PrizeForSymbol();
        m.baseState = BasePrizeShowing;
    } else {
        m.prize = 0.0;
    }
}

// Paid plays, held plays, nudges, gambles and payments in random order, as a player could
// press them: the three unit counters always add up to the plays.
TEST(LongRun, CountersAlwaysAddUpToThePlays)
{
    SeedRoll(2024);
    std::mt19937 player(77);
    CMachine m;
    int wins = 0, held = 0, nudged = 0, gambles = 0, payments = 0;
    for (int press = 0; press < 60000; ++press) {
        switch (m.baseState) {
        case BaseIdle:
            TakeStake(m);
            m.nudgesLeft = 0;
            m.RandomizeOuterRows();
            m.DecidePlay();
            if (m.baseState == BaseIdle) {
                m.CountBells();
            }
            wins += m.baseState == BasePrizeShowing;
            break;
        case BaseHoldsOffered:
            for (int& flag : m.held) {
                flag = static_cast<int>(player() % 2);
            }
            m.baseState = BaseIdle;
            m.DecideHeldPlay();
            m.CountBells();
            if (LineWins(m)) {
                m.PrizeForSymbol();
                m.baseState = BasePrizeShowing;
            }
            ++held;
            break;
        case BaseNudgesOffered:
            while (m.nudgesLeft > 0 && player() % 4 != 0) {
                const int reel = static_cast<int>(player() % 3);
                for (int slot = 0; slot < 5; ++slot) {
                    m.reels[reel][slot] = m.reels[reel][slot + 1];
                }
                --m.nudgesLeft;
            }
            m.baseState = BaseIdle;
            m.nudgesLeft = 0;
            Judge(m);
            ++nudged;
            break;
        default:  // a prize shows
            if (player() % 3 == 0) {
                Collect(m);
                ++payments;
            } else {
                m.Gamble();
                if (m.baseState == BaseIdle) {
                    m.LoseGamble();
                }
                ++gambles;
            }
            break;
        }
        ASSERT_EQ(m.totalPlays, m.bankUnits + m.potUnits + m.paidUnits) << "press " << press;
        ASSERT_GE(m.prize, 0.0);
    }
    // The run went through every kind of press.
    EXPECT_GT(wins, 100);
    EXPECT_GT(held, 100);
    EXPECT_GT(nudged, 100);
    EXPECT_GT(gambles, 100);
    EXPECT_GT(payments, 100);

    // And the machine it leaves verifies after a save and a load.
    const std::string path = (std::filesystem::temp_directory_path() / "kavrim-longrun.ram").string();
    ASSERT_TRUE(SaveValues(m, path.c_str()));
    CMachine loaded;
    LoadValues(loaded, path.c_str());
    std::filesystem::remove(path);
    EXPECT_TRUE(loaded.VerifyValues());
    EXPECT_EQ(loaded.paidUnits, m.paidUnits);
}

}  // namespace
