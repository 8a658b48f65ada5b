// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "tests/game/GameFixture.h"

namespace {

using Lines = std::vector<std::string>;

const char* const payRest = "NO SE PUEDE DOBLAR  [COBRA EL RESTO]";

class Collect : public GameFixture {
protected:
    void SetUp() override
    {
        machine.potUnits = 7;
        machine.paidUnits = 30;
        FillBank(3000);
    }
};

// Nothing waiting: the press still ends any nudges, clears the message and saves, but it
// neither sounds nor refreshes the displays.
TEST_F(Collect, WithNothingToPayOnlyClearsAndSaves)
{
    struct Case {
        int baseState;
        int nudgesLeft;
        const char* message;
    };
    const Case cases[] = {
        {BaseIdle, 0, "  BONUS"},
        {BaseNudgesOffered, 2, "AVANCES 2"},
        {BaseHoldsOffered, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.baseState));
        machine.baseState = c.baseState;
        machine.nudgesLeft = c.nudgesLeft;
        machine.SetMessage("%s", c.message);
        const CMachine before = machine;
        presentation.log.Clear();

        game.OnCollect();

        EXPECT_EQ(presentation.log.lines, Lines{"SaveValues"});
        EXPECT_EQ(machine.nudgesLeft, 0);
        EXPECT_STREQ(machine.message, "");
        EXPECT_EQ(machine.baseState, c.baseState);
        EXPECT_EQ(machine.bankUnits, before.bankUnits);
        EXPECT_EQ(machine.paidUnits, before.paidUnits);
        EXPECT_EQ(machine.moneyPaid, before.moneyPaid);
    }
}

// Units are the prize divided by 0.2 and truncated: 2.40 is 11 units, the rest exact.
TEST_F(Collect, PaysABasePrizeFromTheBankInTruncatedUnits)
{
    struct Case {
        double prize;
        int units;
    };
    const Case cases[] = {{0.8, 4}, {1.6, 8}, {2.4, 11}, {4.0, 20}, {8.0, 40}, {20.0, 100}, {40.0, 200}, {80.0, 400}};
    for (int state : {BasePrizeShowing, BasePrizeRaised}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("state " + std::to_string(state) + ", prize " + std::to_string(c.prize));
            machine.baseState = state;
            machine.prize = c.prize;
            machine.moneyPaid = 1.0;
            machine.nudgesLeft = 0;
            machine.ladderPhase = 0;
            const CMachine before = machine;
            presentation.log.Clear();

            game.OnCollect();

            EXPECT_EQ(machine.bankUnits, before.bankUnits - c.units);
            EXPECT_EQ(machine.paidUnits, before.paidUnits + c.units);
            EXPECT_DOUBLE_EQ(machine.moneyPaid, 1.0 + c.prize);
            EXPECT_EQ(machine.prize, 0.0);
            EXPECT_EQ(machine.baseState, BaseIdle);
            EXPECT_TRUE(CountersAddUp());
            // The blink stops and the panel goes dark before the coins sound to the end.
            EXPECT_EQ(Events(),
                      (Lines{"StopTimer", "DrawPicture 207 500 50", "PlaySound slot_payoff.wav Sync", "SaveValues"}));
            EXPECT_EQ(Shown(), Lines{"   COBRA!"});
            EXPECT_STREQ(machine.message, "");
        }
    }
}

// With more than 120 bonus credits the line tells the player to collect, and keeps saying it.
TEST_F(Collect, AboveOneHundredTwentyBonusTheMessageStays)
{
    for (int bonus : {120, 121}) {
        SCOPED_TRACE("bonus " + std::to_string(bonus));
        machine.baseState = BasePrizeShowing;
        machine.prize = 4.0;
        machine.bonus = bonus;
        presentation.log.Clear();

        game.OnCollect();

        const std::string shown = bonus > 120 ? payRest : "   COBRA!";
        EXPECT_EQ(Shown(), Lines{shown});
        EXPECT_STREQ(machine.message, bonus > 120 ? payRest : "");
    }
}

// An upper prize held in state 1 is paid one 4-euro step per press, refreshing the meters
// before the coins sound.
TEST_F(Collect, PaysAHeldUpperPrizeOneStepPerPress)
{
    machine.upperState = UpperPrizeHeld;
    machine.upperSteps = 3;
    machine.prize = 12.0;
    const CMachine before = machine;

    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        presentation.log.Clear();
        game.OnCollect();

        EXPECT_EQ(machine.paidUnits, before.paidUnits + 20 * press);
        EXPECT_EQ(machine.bankUnits, before.bankUnits - 20 * press);
        EXPECT_DOUBLE_EQ(machine.moneyPaid, 4.0 * press);
        EXPECT_DOUBLE_EQ(machine.prize, 12.0 - 4.0 * press);
        EXPECT_EQ(machine.upperSteps, 3 - press);
        EXPECT_EQ(machine.upperState, press < 3 ? UpperPrizeHeld : UpperIdle);
        EXPECT_TRUE(CountersAddUp());
        EXPECT_EQ(Events(), (Lines{"PlaySound slot_payoff.wav Sync", "SaveValues"}));
        const auto& lines = presentation.log.lines;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().rfind("message.text", 0), 0u) << "the meters are refreshed before the sound";
        EXPECT_STREQ(machine.message, "");
    }

    presentation.log.Clear();
    game.OnCollect();
    EXPECT_EQ(presentation.log.lines, Lines{"SaveValues"});
}

// State 2 pays every remaining step at once; the sound comes first, then the meters, and the
// line keeps the collect-the-rest message.
TEST_F(Collect, PaysTheRestOfAnUpperPrizeAtOnce)
{
    machine.upperState = UpperPayAll;
    machine.upperSteps = 5;
    machine.prize = 20.0;
    machine.moneyPaid = 0.8;
    const CMachine before = machine;

    game.OnCollect();

    EXPECT_EQ(machine.paidUnits, before.paidUnits + 100);
    EXPECT_EQ(machine.bankUnits, before.bankUnits - 100);
    EXPECT_DOUBLE_EQ(machine.moneyPaid, 20.8);
    EXPECT_EQ(machine.prize, 0.0);
    EXPECT_EQ(machine.upperSteps, 0);
    EXPECT_EQ(machine.upperState, UpperIdle);
    EXPECT_TRUE(CountersAddUp());
    EXPECT_EQ(Events(), (Lines{"PlaySound slot_payoff.wav Sync", "SaveValues"}));
    EXPECT_EQ(presentation.log.lines.front(), "PlaySound slot_payoff.wav Sync");
    EXPECT_EQ(Shown(), Lines{payRest});
    EXPECT_STREQ(machine.message, payRest);
}

}  // namespace
