// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>

#include "machine/Money.h"
#include "tests/machine/UpperTestSupport.h"

// A long session of both games at the level of the machine: base plays with their holds,
// nudges, gambles and collects, upper plays, exchanges, megapots and the three features,
// with the window's part of each press done here the way the buttons and the timer do it. The player's choices come from a
// generator of the test's own, so the machine's sequence is the only one that draws Roll.
namespace {

struct Seen {
    int prizes = 0, megapots = 0, potsWon = 0, hunts = 0, lightLines = 0, multiplies = 0;
    int doubles = 0, exchanges = 0, collects = 0, payAlls = 0;
    int basePlays = 0, baseWins = 0, baseCollects = 0, gambles = 0;
    double biggestPrize = 0.0;
};

class Session {
public:
    CMachine m;
    Seen seen;

    // A paid play: one unit to the bank, or to the retained share on every fifth play.
    void Stake()
    {
        m.totalPlays += 1;
        m.moneyPlayed += 0.2;
        if (m.totalPlays % 5 == 0)
            m.potUnits += 1;
        else
            m.bankUnits += 1;
    }

    // One 4-euro step of a held upper prize, as the collect button pays it.
    void CollectStep()
    {
        const int units = static_cast<int>(4.0 / 0.2);
        m.bankUnits -= units;
        m.paidUnits += units;
        m.moneyPaid += 4.0;
        m.prize -= 4.0;
        m.upperSteps -= 1;
        if (m.upperSteps == 0) m.upperState = UpperIdle;
    }

    void CollectAll()
    {
        while (m.upperSteps > 0) CollectStep();
    }

    // One press of the base game's buttons, whatever it offers.
    void BasePress(std::mt19937& player)
    {
        switch (m.baseState) {
        case BaseIdle:
            ++seen.basePlays;
            Stake();
            m.nudgesLeft = 0;
            m.RandomizeOuterRows();
            m.DecidePlay();
            if (m.baseState == BaseIdle) m.CountBells();
            break;
        case BaseHoldsOffered:
            for (int& flag : m.held) flag = static_cast<int>(player() % 2);
            m.baseState = BaseIdle;
            m.DecideHeldPlay();
            JudgeLine();
            break;
        case BaseNudgesOffered:
            while (m.nudgesLeft > 0 && player() % 4 != 0) {
                const int reel = static_cast<int>(player() % 3);
                for (int slot = 0; slot < 5; ++slot) m.reels[reel][slot] = m.reels[reel][slot + 1];
                --m.nudgesLeft;
            }
            m.baseState = BaseIdle;
            m.nudgesLeft = 0;
            JudgeLine();
            break;
        default:  // a prize shows: gamble it or collect it
            if (player() % 3 == 0) {
                ++seen.baseCollects;
                const int units = EurosToUnits(m.prize);
                m.bankUnits -= units;
                m.paidUnits += units;
                m.moneyPaid += m.prize;
                m.prize = 0.0;
                m.baseState = BaseIdle;
            } else {
                ++seen.gambles;
                m.Gamble();
                if (m.baseState == BaseIdle) m.LoseGamble();
            }
            break;
        }
        if (m.baseState == BasePrizeShowing) ++seen.baseWins;
    }

    // A line left by holds or nudges: three of a kind other than bells shows its prize.
    void JudgeLine()
    {
        m.CountBells();
        const int s = m.reels[0][1];
        if (s != Bell && s == m.reels[1][1] && s == m.reels[2][1]) {
            m.PrizeForSymbol();
            m.baseState = BasePrizeShowing;
        } else {
            m.prize = 0.0;
        }
    }

    void UpperPlay()
    {
        Stake();
        m.bonus -= 1;
        m.DecideUpperPlay();
        if (m.upperState == UpperPrizeHeld) ++seen.prizes;
        if (m.upperState == UpperMegapot) {
            m.PrepareMegapot();
            MegapotPress();
        } else if (m.upperState == UpperPayAll) {
            m.ChooseSurprise();
            RunFeature();
        }
    }

    void MegapotPress()
    {
        ++seen.megapots;
        const int potBefore = m.megapot;
        int lamp = Roll(5);
        m.PayMegapotLamp(lamp);
        if (m.megapot != potBefore) ++seen.potsWon;
    }

    void RunFeature()
    {
        switch (m.surpriseFeature) {
        case SurpriseHunt:
            ++seen.hunts;
            m.upperState = UpperHunt;
            m.PrepareHunt();
            for (int tick = 0; tick < 3; ++tick) Roll(9);  // the flashing cells
            m.PayHunt();
            if (m.upperState == UpperMegapot) {
                m.PrepareMegapot();
                MegapotPress();
            }
            break;
        case SurpriseLightLine:
            ++seen.lightLines;
            m.upperState = UpperLightLine;
            m.FillWithPouches();
            m.flashLine = 1;
            m.linesLit = 0;
            m.triesLeft = 3;
            while (m.triesLeft != 0) {
                const int hit = m.triesLeft == 1 ? 1 : Roll(2);
                if (m.linesLit < m.linesToLight && hit != 0) {
                    m.linesLit += 1;
                    m.triesLeft = m.linesLit == 5 ? 0 : 3;
                } else {
                    m.triesLeft -= 1;
                }
                if (m.triesLeft == 3) m.flashLine += 1;
            }
            m.flashLine = 0;
            if (m.linesToLight >= 1) {
                m.upperState = UpperPrizeHeld;
                m.prize = 4.0 * m.linesToLight;
                m.upperSteps = m.linesToLight;
            } else {
                m.upperState = UpperIdle;
            }
            break;
        default:
            ++seen.multiplies;
            m.upperState = UpperMultiply;
            for (int tick = 0; tick < 2; ++tick) m.multiplyAmount = m.multiplyAmounts[Roll(8)];
            m.upperState = UpperPrizeHeld;
            m.prize = m.multiplyFactor * m.multiplyAmount;
            m.upperSteps = m.UpperSteps();
            break;
        }
    }
};

}  // namespace

TEST(UpperRun, CountersAddUpThroughALongSessionOfBothGames)
{
    SeedRoll(20240611u);
    std::mt19937 player(7);
    Session s;
    s.m.bonus = 50;

    for (int action = 0; action < 400000; ++action) {
        CMachine& m = s.m;
        if (m.upperState == UpperPrizeHeld) {
            ASSERT_GE(m.upperSteps, 1);
            ASSERT_EQ(m.prize, 4.0 * m.upperSteps) << "action " << action;
            if (m.prize > s.seen.biggestPrize) s.seen.biggestPrize = m.prize;
            if (m.bonus > 120) {
                ++s.seen.payAlls;
                s.CollectAll();
            } else if (player() % 2 == 0) {
                ++s.seen.collects;
                s.CollectStep();
            } else {
                const int steps = m.upperSteps;
                m.ExchangeStep();
                if (m.upperSteps > steps)
                    ++s.seen.doubles;
                else
                    ++s.seen.exchanges;
            }
        } else {
            ASSERT_EQ(m.upperState, UpperIdle) << "action " << action;
            // The upper button is live only while the base game is idle and a credit is left.
            if (m.baseState == BaseIdle && m.bonus >= 1 && player() % 100 < 40) {
                s.UpperPlay();
            } else {
                s.BasePress(player);
            }
        }
        ASSERT_EQ(m.totalPlays, m.bankUnits + m.potUnits + m.paidUnits) << "action " << action;
        ASSERT_GE(m.megapot, 0);
        ASSERT_GE(m.prize, 0.0);
    }

    const Seen& seen = s.seen;
    EXPECT_GT(seen.prizes, 0);
    EXPECT_GT(seen.megapots, 0);
    EXPECT_GT(seen.potsWon, 0);
    EXPECT_GT(seen.hunts, 0);
    EXPECT_GT(seen.lightLines, 0);
    EXPECT_GT(seen.multiplies, 0);
    EXPECT_GT(seen.doubles, 0);
    EXPECT_GT(seen.exchanges, 0);
    EXPECT_GT(seen.collects, 0);
    EXPECT_GT(seen.payAlls, 0);
    EXPECT_GE(seen.biggestPrize, 80.0);  // the bank went high enough for the top rows
    EXPECT_GT(seen.basePlays, 1000);
    EXPECT_GT(seen.baseWins, 100);
    EXPECT_GT(seen.baseCollects, 100);
    EXPECT_GT(seen.gambles, 100);
}
