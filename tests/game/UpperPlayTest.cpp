// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/UpperGameFixture.h"

namespace {

// Presses the upper button in each state the upper game can be in and checks the money counters,
// prize, state, message, sounds and timer that follow. Where chance decides, FindSeed first looks
// for a random state that gives the wanted outcome on an unanimated world, and the same setup and
// state are then replayed on a fresh world whose log is examined. The setup must be identical both
// times, or the seed may lead elsewhere. One unit is 0.20 euros and one prize step is 4 euros, so
// a step costs the bank 20 units. This bank is large enough that a shortage does not decide the
// outcome.
constexpr int richBank = 2000;  // 400.00 euros: every prize, feature and pot is affordable

// "%f" writes six decimals, so a prize of 8 reads "PREMIO 8.000000"; the message must match to the
// last digit.
std::string Premio(double prize)
{
    char text[64];
    std::snprintf(text, sizeof text, "PREMIO %f", prize);
    return text;
}

// One complete line of three Luck cells is enough; Luck cells spread over different lines do not
// count.
bool HasLuckLine(const CMachine& machine)
{
    for (const auto& line : upperLines)
        if (machine.upperBoard[line[0]] == Luck && machine.upperBoard[line[1]] == Luck &&
            machine.upperBoard[line[2]] == Luck)
            return true;
    return false;
}

// Gives the first occurrence. A line not in the log gives -1, which sorts before every real
// position, so comparing two results proves an order only when the earlier line is known to be
// there.
int IndexOf(const CallLog& log, const std::string& line)
{
    auto at = std::find(log.lines.begin(), log.lines.end(), line);
    return at == log.lines.end() ? -1 : static_cast<int>(at - log.lines.begin());
}

// The press handed to FindSeed. It goes through the same handler as the test's own press, so both
// take the same draws from the random source.
void Press(CKavrimGame& game)
{
    game.OnUpperButton();
}

}  // namespace

using UpperPlay = UpperGame;

TEST_F(UpperPlay, ARefusedPressDrawsShowsAndSavesNothing)
{
    struct Case {
        int bonus;
        int baseState;
    };
    // The first two cases have an idle base game but no credit; the other four have credit but a
    // base game still busy. Either reason alone must refuse the press.
    const Case cases[] = {
        {0, BaseIdle},        {-3, BaseIdle},         {5, BasePrizeShowing},
        {5, BasePrizeRaised}, {5, BaseNudgesOffered}, {5, BaseHoldsOffered},
    };
    for (const Case& c : cases) {
        UpperWorld w;
        w.machine.bonus = c.bonus;
        w.machine.baseState = c.baseState;
        w.machine.bankUnits = richBank;
        // A message already on show proves that a refusal does not clear it, as an accepted play
        // would.
        w.machine.SetMessage("   COBRA!");
        SeedRoll(5);
        w.game.OnUpperButton();
        SCOPED_TRACE("bonus " + std::to_string(c.bonus) + ", base state " + std::to_string(c.baseState));
        EXPECT_TRUE(w.presentation.log.lines.empty());
        EXPECT_EQ(w.presentation.frames, 0);
        EXPECT_EQ(w.machine.bonus, c.bonus);
        EXPECT_EQ(w.machine.totalPlays, 0);
        EXPECT_EQ(w.machine.bankUnits, richBank);
        EXPECT_EQ(w.machine.upperState, UpperIdle);
        EXPECT_STREQ(w.machine.message, "   COBRA!");
        EXPECT_EQ(RollState(), 5u) << "nothing drawn from the random source";
    }
}

TEST_F(UpperPlay, ALosingPlayIsStakedLikeABasePlayAndEndsOnTheComposedBoard)
{
    // Every fifth paid play goes to the retained share instead of the bank.
    struct Case {
        int totalPlaysBefore;
        int bankGain, potGain;
    };
    // The count after the play decides: 3 becomes 4 and 10 becomes 11, which feed the bank, while
    // 4 becomes 5 and 9 becomes 10, multiples of five, which feed the pot.
    for (const Case& c : {Case{3, 1, 0}, Case{4, 0, 1}, Case{9, 0, 1}, Case{10, 1, 0}}) {
        auto setup = [&](CMachine& m) {
            m.bonus = 3;
            m.bankUnits = richBank;
            m.totalPlays = c.totalPlaysBefore;
        };
        // An idle state alone is not enough to mean a loss, because a prize paid at once also ends
        // idle; the prize must be zero too. The search is repeated for each case since the play
        // count is part of the setup.
        const unsigned seed =
            FindSeed(setup, Press, [](const CMachine& m) { return m.upperState == UpperIdle && m.prize == 0.0; });
        UpperWorld w;
        setup(w.machine);
        // Sets the state the same way FindSeed did, so the sequence of draws is the same one.
        // Animation is on this time, which changes the frames but not the outcome.
        SetRollState(seed);
        w.game.OnUpperButton();

        SCOPED_TRACE("plays before " + std::to_string(c.totalPlaysBefore));
        EXPECT_EQ(w.machine.totalPlays, c.totalPlaysBefore + 1);
        EXPECT_EQ(w.machine.bankUnits, richBank + c.bankGain);
        EXPECT_EQ(w.machine.potUnits, c.potGain);
        EXPECT_DOUBLE_EQ(w.machine.moneyPlayed, 0.20);
        EXPECT_EQ(w.machine.bonus, 2);
        EXPECT_STREQ(w.machine.message, " ");
        EXPECT_EQ(w.presentation.log.StartingWith("PlaySound"),
                  std::vector<std::string>{"PlaySound juegosup.wav Async"});
        EXPECT_TRUE(w.presentation.log.StartingWith("StartTimer").empty());
        EXPECT_EQ(w.presentation.frames, 6 * 180) << "the board rolled at speed 4";

        // The roll stopped on the losing board just composed, then the tail saved.
        EXPECT_EQ(w.presentation.log.StartingWith("DrawPicture"), BoardPictures(w.machine.upperBoard));
        EXPECT_EQ(w.presentation.log.lines.back(), "SaveValues");
    }
}

TEST_F(UpperPlay, EachOutcomeStartsWhatItWon)
{
    struct Case {
        const char* name;
        std::function<bool(const CMachine&)> outcome;
        int upperState;
        std::vector<std::string> sounds;
        const char* timer;    // nullptr: the timer is not started
        int timerMode;        // -1: left as it was
        const char* message;  // nullptr: "PREMIO" with the prize
    };
    // Each outcome is recognised by the upper state it leaves. Prize and megapot sounds do not
    // hold up the play, whereas the three surprise features share a fanfare played with Sync and
    // differ in their timer interval and mode.
    const Case cases[] = {
        {"prize",
         [](const CMachine& m) { return m.upperState == UpperPrizeHeld; },
         UpperPrizeHeld,
         {"PlaySound juegosup.wav Async", "PlaySound premio.wav Async"},
         nullptr,
         -1,
         nullptr},
        {"megapot",
         [](const CMachine& m) { return m.upperState == UpperMegapot; },
         UpperMegapot,
         {"PlaySound juegosup.wav Async", "PlaySound Megapot.wav Loop"},
         "StartTimer 100",
         TimerMegapot,
         "MEGAPOT!!!       MEGAPOT!!!"},
        {"hunt",
         [](const CMachine& m) { return m.upperState == UpperHunt; },
         UpperHunt,
         {"PlaySound juegosup.wav Async", "PlaySound sorpresa.wav Sync"},
         "StartTimer 200",
         TimerHunt,
         "CAZA EL PREMIO        CAZA EL PREMIO"},
        {"light the line",
         [](const CMachine& m) { return m.upperState == UpperLightLine; },
         UpperLightLine,
         {"PlaySound juegosup.wav Async", "PlaySound sorpresa.wav Sync"},
         "StartTimer 200",
         TimerLightLine,
         "ENCIENDE LA LINEA      ENCIENDE LA LINEA"},
        {"multiply",
         [](const CMachine& m) { return m.upperState == UpperMultiply; },
         UpperMultiply,
         {"PlaySound juegosup.wav Async", "PlaySound sorpresa.wav Sync"},
         "StartTimer 500",
         TimerMultiply,
         "MULTIPLICA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto setup = [](CMachine& m) {
            m.bonus = 10;
            m.bankUnits = richBank;
        };
        // Ten credits stay well below the limit of 120, so a prize found here is held rather than
        // paid at once.
        const unsigned seed = FindSeed(setup, Press, c.outcome);
        UpperWorld w;
        setup(w.machine);
        SetRollState(seed);
        w.game.OnUpperButton();
        const CMachine& m = w.machine;
        const CallLog& log = w.presentation.log;

        EXPECT_EQ(m.upperState, c.upperState);
        EXPECT_EQ(m.bonus, 9);
        EXPECT_EQ(m.totalPlays, 1);
        EXPECT_EQ(log.StartingWith("PlaySound"), c.sounds);
        EXPECT_EQ(log.StartingWith("StartTimer"),
                  c.timer ? std::vector<std::string>{c.timer} : std::vector<std::string>{});
        // A plain prize leaves the timer mode alone, so the new machine's TimerStartupSpin must
        // still be there.
        EXPECT_EQ(m.timerMode, c.timerMode == -1 ? TimerStartupSpin : c.timerMode);
        EXPECT_EQ(m.message, c.message ? std::string(c.message) : Premio(m.prize));
        EXPECT_EQ(log.lines.back(), "SaveValues");
        // A surprise plays its fanfare to the end before its feature starts.
        if (c.sounds.back() == "PlaySound sorpresa.wav Sync") {
            // The sounds and timer were compared in full above, so both lines are known to be in
            // the log and the two positions can be compared.
            EXPECT_LT(IndexOf(log, "PlaySound sorpresa.wav Sync"), IndexOf(log, c.timer));
        }

        if (c.upperState == UpperPrizeHeld) {
            EXPECT_GT(m.prize, 0.0);
            // Steps and prize describe the same money and must agree: 3 steps are 12.00 euros.
            EXPECT_EQ(m.upperSteps * 4.0, m.prize);
        } else {
            EXPECT_EQ(m.prize, 0.0);
        }
        if (c.upperState == UpperLightLine) {
            for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(m.upperBoard[cell], Pouch);
            EXPECT_EQ(m.flashLine, 1);
            EXPECT_EQ(m.flashLit, 1);
            EXPECT_EQ(m.linesLit, 0);
            EXPECT_EQ(m.triesLeft, 3);
        }
        if (c.upperState == UpperMultiply) {
            EXPECT_TRUE(HasLuckLine(m)) << "the board keeps its Luck line";
        }
        if (c.upperState == UpperHunt || c.upperState == UpperLightLine) {
            // The feature's own board is drawn over the rolled one: the last nine pictures.
            const auto pictures = log.StartingWith("DrawPicture");
            // Nine pictures from the roll and nine from the feature's board; the check also keeps
            // end() - 9 inside the list.
            ASSERT_GE(pictures.size(), 18u);
            EXPECT_EQ(std::vector<std::string>(pictures.end() - 9, pictures.end()), BoardPictures(m.upperBoard));
        }
    }
}

TEST_F(UpperPlay, AWinWithMoreThan120CreditsIsPaidAtOnceThroughCollect)
{
    auto setup = [](CMachine& m) {
        // The stake takes one credit, leaving 129, still above the 120 at which a prize can no
        // longer be doubled or exchanged and is collected instead.
        m.bonus = 130;
        m.bankUnits = richBank;
        m.totalPlays = richBank;  // the counters add up before the play
    };
    // The prize is back at zero after the payment, so the win is recognised by the money paid: 8
    // euros means at least two steps, enough to show that collecting repeats.
    const unsigned seed = FindSeed(setup, Press, [](const CMachine& m) { return m.moneyPaid >= 8.0; });
    UpperWorld w;
    setup(w.machine);
    SetRollState(seed);
    w.game.OnUpperButton();
    const CMachine& m = w.machine;

    EXPECT_EQ(m.upperState, UpperIdle);
    EXPECT_EQ(m.upperSteps, 0);
    EXPECT_EQ(m.prize, 0.0);
    // Dividing by 0.2 is not exact in floating point, so half a unit is added before the cut to an
    // integer; 8.00 euros gives 40 units.
    const int units = static_cast<int>(m.moneyPaid / 0.2 + 0.5);
    EXPECT_EQ(m.paidUnits, units) << "every step paid, 20 units each";
    // Play 2001 is not a multiple of five, so its stake goes to the bank. With 40 units paid the
    // bank holds 2000 + 1 - 40 = 1961, and the sum below is 1961 + 0 + 40 = 2001.
    EXPECT_EQ(m.bankUnits, richBank + 1 - units);
    EXPECT_EQ(m.totalPlays, m.bankUnits + m.potUnits + m.paidUnits);
    EXPECT_STREQ(m.message, "NO SE PUEDE DOBLAR  [COBRA EL RESTO]");
    // The payoff sound is heard once for the whole payment, however many steps it covers.
    EXPECT_EQ(w.presentation.log.StartingWith("PlaySound"),
              (std::vector<std::string>{"PlaySound juegosup.wav Async", "PlaySound premio.wav Async",
                                        "PlaySound slot_payoff.wav Sync"}));
    EXPECT_EQ(w.presentation.log.lines.back(), "SaveValues");
}

TEST_F(UpperPlay, AHeldPrizeIsExchangedDoubledOrEndedStepByStep)
{
    struct Case {
        const char* name;
        int stepsBefore;
        const char* message;
        int stepsAfter;
        int bonusAfter;
        int upperStateAfter;
    };
    // A press moves one step: exchanging turns 4 euros into 5 credits, doubling adds 4 euros and
    // leaves the credits alone. The state stays held while steps remain and returns to idle with
    // the last one.
    const Case cases[] = {
        {"exchanged", 2, "GANE BONUS!", 1, 10, UpperPrizeHeld},
        {"doubled", 2, "   DOBLA", 3, 5, UpperPrizeHeld},
        {"last step exchanged", 1, "GANE BONUS!", 0, 10, UpperIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A busy base game and no credit do not stop a press on a held prize.
        auto setup = [&](CMachine& m) {
            m.upperState = UpperPrizeHeld;
            m.upperSteps = c.stepsBefore;
            m.prize = 4.0 * c.stepsBefore;
            m.bonus = 5;
            m.baseState = BasePrizeShowing;
            m.bankUnits = richBank;
        };
        // The message tells an exchange from a doubling. The first and last cases share theirs and
        // differ only in the steps they start with, so the setup has to tell them apart.
        const unsigned seed =
            FindSeed(setup, Press, [&](const CMachine& m) { return std::string(m.message) == c.message; });
        UpperWorld w;
        setup(w.machine);
        SetRollState(seed);
        w.game.OnUpperButton();
        const CMachine& m = w.machine;

        EXPECT_EQ(m.upperSteps, c.stepsAfter);
        EXPECT_EQ(m.prize, 4.0 * c.stepsAfter);
        EXPECT_EQ(m.bonus, c.bonusAfter);
        EXPECT_EQ(m.upperState, c.upperStateAfter);
        EXPECT_EQ(m.totalPlays, 0) << "no stake";
        EXPECT_EQ(m.paidUnits, 0) << "nothing paid";
        EXPECT_TRUE(w.presentation.log.StartingWith("DrawPicture").empty());
        EXPECT_TRUE(w.presentation.log.StartingWith("PlaySound").empty());
        EXPECT_EQ(w.presentation.log.lines.back(), "SaveValues");
    }
}

TEST_F(UpperPlay, AHeldPrizeWithMoreThan120CreditsIsPaidInFull)
{
    machine.upperState = UpperPrizeHeld;
    machine.upperSteps = 3;
    machine.prize = 12.0;
    // 121 is the smallest number of credits above the limit. No random state is chosen, because
    // the payment does not depend on a draw: 3 steps are 60 units, or 12.00 euros.
    machine.bonus = 121;
    machine.bankUnits = richBank;
    machine.totalPlays = richBank;
    game.OnUpperButton();

    EXPECT_EQ(machine.upperState, UpperIdle);
    EXPECT_EQ(machine.upperSteps, 0);
    EXPECT_EQ(machine.prize, 0.0);
    EXPECT_EQ(machine.bonus, 121) << "nothing exchanged";
    EXPECT_EQ(machine.paidUnits, 60);
    // A press on a held prize takes no stake, so nothing is added to the bank before the 60 units
    // leave it.
    EXPECT_EQ(machine.bankUnits, richBank - 60);
    EXPECT_DOUBLE_EQ(machine.moneyPaid, 12.0);
    EXPECT_STREQ(machine.message, "NO SE PUEDE DOBLAR  [COBRA EL RESTO]");
    EXPECT_EQ(Calls("PlaySound"), std::vector<std::string>{"PlaySound slot_payoff.wav Sync"});
    EXPECT_EQ(log.lines.back(), "SaveValues");
}

TEST_F(UpperPlay, APressInATransientStateOnlyRefreshesAndSaves)
{
    // States the button has no action for, including values outside the named ones, must pass
    // through unchanged. Credit is given so that a stake taken by mistake would show in the bonus.
    // The braces turn the enumerator into an int, as the list needs one type.
    for (int state : {int{UpperPayAll}, 7, -1}) {
        UpperWorld w;
        w.machine.upperState = state;
        w.machine.bonus = 4;
        w.game.OnUpperButton();
        // The tail: the displays are refreshed, then the values saved.
        const CallLog& log = w.presentation.log;
        ASSERT_FALSE(log.lines.empty()) << "state " << state;
        EXPECT_EQ(log.lines.back(), "SaveValues") << "state " << state;
        EXPECT_EQ(log.Count("SaveValues"), 1);
        EXPECT_EQ(log.StartingWith("message.text").size(), 1u);
        EXPECT_LT(IndexOf(log, "message.text \"\""), IndexOf(log, "SaveValues"));
        EXPECT_TRUE(w.presentation.log.StartingWith("DrawPicture").empty());
        EXPECT_TRUE(w.presentation.log.StartingWith("PlaySound").empty());
        EXPECT_EQ(w.machine.bonus, 4);
        EXPECT_EQ(w.machine.upperState, state);
    }
}

TEST_F(UpperPlay, TheMegapotPressStopsTheLightAndPaysWhereItStops)
{
    struct Case {
        const char* name;
        int lamps[5];
        int megapot;
        int fixedLamp;  // -1: the lamp Roll(5) draws
        int prizeOfLamp[5];
        int megapotAfter;
    };
    // A lamp pays four euros times its value, so a 3 pays 12 and leaves the pot alone. A lamp at 0
    // stands for the pot, which is paid whole and emptied when it is 40; at 20 the light goes to
    // the rightmost lamp instead, which pays 3 * 4 = 12, and the pot is kept.
    const Case cases[] = {
        {"a lamp's value", {1, 2, 3, 4, 5}, 8, -1, {4, 8, 12, 16, 20}, 8},
        {"the pot", {0, 0, 0, 0, 0}, 40, -1, {40, 40, 40, 40, 40}, 0},
        {"the rightmost lamp for a small pot", {0, 0, 0, 0, 3}, 20, 4, {12, 12, 12, 12, 12}, 20},
    };
    for (const Case& c : cases)
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            SeedRoll(seed);
            // Takes the game's draw in advance; the same seed is set again just before the press
            // so that the handler draws the same lamp.
            const int drawn = Roll(5);
            const int lit = c.fixedLamp >= 0 ? c.fixedLamp : drawn;

            UpperWorld w;
            w.machine.upperState = UpperMegapot;
            w.machine.timerMode = TimerMegapot;
            w.machine.megapot = c.megapot;
            std::copy(std::begin(c.lamps), std::end(c.lamps), w.machine.megapotLamps);
            w.machine.bankUnits = richBank;
            SeedRoll(seed);
            w.game.OnUpperButton();
            const CMachine& m = w.machine;

            EXPECT_EQ(m.prize, c.prizeOfLamp[drawn]);
            EXPECT_EQ(m.upperSteps, c.prizeOfLamp[drawn] / 4);
            EXPECT_EQ(m.upperState, UpperPrizeHeld);
            EXPECT_EQ(m.megapot, c.megapotAfter);
            EXPECT_EQ(m.message, Premio(m.prize));

            // The order matters: the timer stops before the light is drawn for the last time, so
            // no later tick moves it, and the looping megapot sound stops before the prize sound
            // starts.
            std::vector<std::string> expected = {"StopTimer"};
            for (int x : lampX) expected.push_back(Picture(204, x, 150));
            expected.push_back(Picture(205, lampX[lit], 150));
            expected.push_back("StopSound");
            expected.push_back("PlaySound premio.wav Async");
            // Only the start of the log is compared, as refreshes follow. The shorter length is
            // used so that a short log fails the comparison instead of reading past its end.
            std::vector<std::string> head(w.presentation.log.lines.begin(),
                                          w.presentation.log.lines.begin() +
                                              std::min<size_t>(expected.size(), w.presentation.log.lines.size()));
            EXPECT_EQ(head, expected);
            EXPECT_EQ(w.presentation.log.lines.back(), "SaveValues");
        }
}

// A pot that is no multiple of 4 euros leaves nothing behind once its steps are gone,
// whether they are collected or exchanged: the prize meter ends at 0.00 and the next
// upper play is no false win.
TEST_F(UpperPlay, AnOddPotLeavesNoPrizeBehindItsSteps)
{
    for (const bool collect : {true, false}) {
        SCOPED_TRACE(collect ? "collected" : "exchanged");
        UpperWorld w;
        CMachine& m = w.machine;
        m.bankUnits = richBank;
        m.totalPlays = richBank;
        m.upperState = UpperMegapot;
        // 37 euros hold nine whole steps of 4; the prize is cut to 36 so that it reaches exactly
        // zero with the ninth step.
        m.megapot = 37;
        // With every lamp at zero the pot is won wherever the light stops, so this press needs no
        // chosen seed.
        std::fill(std::begin(m.megapotLamps), std::end(m.megapotLamps), 0);
        w.game.OnUpperButton();
        ASSERT_EQ(m.upperState, UpperPrizeHeld);
        EXPECT_EQ(m.prize, 36.0);
        EXPECT_EQ(m.upperSteps, 9);

        SeedRoll(1);
        // Exchanging may also double and add steps, so the number of presses is not fixed. The
        // limit of 40 ends the loop in any case, and the idle check below then fails if the prize
        // is still held.
        for (int press = 0; press < 40 && m.upperState == UpperPrizeHeld; ++press) {
            if (collect)
                w.game.OnCollect();
            else
                w.game.OnUpperButton();
        }
        EXPECT_EQ(m.upperState, UpperIdle);
        EXPECT_EQ(m.prize, 0.0);
        EXPECT_EQ(w.presentation.prizeDisplay.lastText, "  0.00");
        if (collect) {
            EXPECT_DOUBLE_EQ(m.moneyPaid, 36.0);
            // Nine steps of 20 units, the same 36.00 euros counted in units.
            EXPECT_EQ(m.paidUnits, 180);
        }
        // Each played unit is in the bank, in the pot or paid out, whichever way the steps went.
        // The setup starts with equal bank and play counts so that this holds from the beginning.
        EXPECT_EQ(m.totalPlays, m.bankUnits + m.potUnits + m.paidUnits);
    }
}
