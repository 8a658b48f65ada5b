// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "tests/support/RecordingPresentation.h"

namespace {

// Checks what the game sends to its displays, by writing machine fields directly and comparing the
// calls a recording presentation logged. The fixture joins one machine, one presentation and one
// game, so a field set on the machine shows up in the next RefreshDisplays. Two tables drive the
// checks on number formats and on the message line's effect, while the set-up, the refresh order
// and the greeting are compared with the complete log, so an extra or misplaced call fails too.
struct DisplaysFixture : ::testing::Test {
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 0;
    // Declared last because members are initialised in declaration order, and the game is built
    // from the three above it.
    CKavrimGame game{machine, reelSpeed, presentation, presentation.Displays()};
};

using DisplaysTest = DisplaysFixture;

// One row per meter value: the field to set, its value and the text its display is given.
struct FormatCase {
    const char* meter;
    // A double for every meter; the bonus and megapot rows are cast to int before they reach the
    // machine.
    double value;
    const char* sent;
};

// Widths are minimums, not limits: 9.8 is padded to ten characters, while 1234.5 grows to eleven
// and is not cut. The prize changes form between 0.4, sent as a plain zero with two decimals, and
// 0.5, sent with six.
const FormatCase formatCases[] = {
    {"paid", 0.0, "  0.000000"},
    {"paid", 9.8, "  9.800000"},
    {"paid", 10.0, " 10.000000"},
    {"paid", 12.4, " 12.400000"},
    {"paid", 99.8, " 99.800000"},
    {"paid", 100.0, "100.000000"},
    {"paid", 123.2, "123.200000"},
    {"paid", 1234.5, "1234.500000"},
    {"played", 0.2, "  0.200000"},
    {"played", 10.2, " 10.200000"},
    {"played", 205.0, "205.000000"},
    {"prize", 0.0, "  0.00"},
    {"prize", 0.4, "  0.00"},
    {"prize", 0.5, "  0.500000"},
    {"prize", 0.8, "  0.800000"},
    {"prize", 20.0, " 20.000000"},
    {"prize", 160.0, "160.000000"},
    {"bonus", 0, "  0"},
    {"bonus", 9, "  9"},
    {"bonus", 10, " 10"},
    {"bonus", 99, " 99"},
    {"bonus", 100, "100"},
    {"bonus", 1234, "1234"},
    {"megapot", 0, " 0.00"},
    {"megapot", 4, " 4.00"},
    {"megapot", 9, " 9.00"},
    {"megapot", 10, "10.00"},
    {"megapot", 36, "36.00"},
};

TEST_F(DisplaysTest, EachMeterIsSentInItsFormat)
{
    for (const FormatCase& c : formatCases) {
        SCOPED_TRACE(std::string(c.meter) + " " + std::to_string(c.value));
        // Assigning a new machine in place clears the previous row's value, while the game goes on
        // working over the same object.
        machine = CMachine();
        const std::string meter = c.meter;
        RecordingDisplay* display = nullptr;
        // The comma puts both assignments under the one if, so the field and the display to be
        // read are chosen together.
        if (meter == "paid") machine.moneyPaid = c.value, display = &presentation.paidDisplay;
        if (meter == "played") machine.moneyPlayed = c.value, display = &presentation.playedDisplay;
        if (meter == "prize") machine.prize = c.value, display = &presentation.prizeDisplay;
        if (meter == "bonus") machine.bonus = static_cast<int>(c.value), display = &presentation.bonusDisplay;
        if (meter == "megapot") machine.megapot = static_cast<int>(c.value), display = &presentation.megapotDisplay;
        // A meter name that matches none of the branches leaves the pointer null; the assertion
        // ends the test before it is dereferenced.
        ASSERT_NE(display, nullptr);
        game.RefreshDisplays();
        EXPECT_EQ(display->lastText, c.sent);
    }
}

TEST_F(DisplaysTest, RefreshSendsEveryDisplayInOrder)
{
    machine.SetMessage("PREMIO %f", 0.8);
    machine.moneyPaid = 1.6;
    machine.moneyPlayed = 0.4;
    machine.bonus = 3;
    machine.prize = 0.8;
    machine.megapot = 12;
    // Five different values, so that lamps sent in the wrong order or from the wrong index would
    // show.
    const int lamps[5] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) machine.megapotLamps[i] = lamps[i];

    game.RefreshDisplays();

    // Each text goes out before its Show. The message is split: its text is sent first, but its
    // speed and effect come last, after the lamps.
    const std::vector<std::string> expected = {
        "message.text \"PREMIO 0.800000\"",
        "paid.text \"  1.600000\"",
        "paid.Show",
        "played.text \"  0.400000\"",
        "played.Show",
        "bonus.text \"  3\"",
        "bonus.Show",
        "prize.text \"  0.800000\"",
        "prize.Show",
        "megapot.text \"12.00\"",
        "megapot.Color \"B\"",
        "megapot.Show",
        "lamp1.text \"0\"",
        "lamp1.Show",
        "lamp2.text \"1\"",
        "lamp2.Show",
        "lamp3.text \"2\"",
        "lamp3.Show",
        "lamp4.text \"3\"",
        "lamp4.Show",
        "lamp5.text \"4\"",
        "lamp5.Show",
        "message.Speed 22",
        "message.Show",
    };
    EXPECT_EQ(presentation.log.lines, expected);
}

// The message line's effect: nudges first, then the long texts, then standing still.
struct EffectCase {
    int nudgesLeft;
    int upperState;
    int bonus;
    const char* speed;
    const char* effect;
};

// The row with 2 nudges and 150 bonus shows nudges winning over a long text. The rows with 120 and
// 121 mark the edge: only above 120 does the bonus alone make the line scroll.
const EffectCase effectCases[] = {
    {0, UpperIdle, 0, "message.Speed 22", "message.Show"},
    {1, UpperIdle, 0, "message.Speed 22", "message.Appear"},
    {2, UpperIdle, 150, "message.Speed 22", "message.Appear"},
    {2, UpperHunt, 0, "message.Speed 22", "message.Appear"},
    {0, UpperPayAll, 0, "message.Speed 12", "message.Scroll"},
    {0, UpperMegapot, 0, "message.Speed 12", "message.Scroll"},
    {0, UpperHunt, 0, "message.Speed 12", "message.Scroll"},
    {0, UpperLightLine, 0, "message.Speed 12", "message.Scroll"},
    {0, UpperIdle, 121, "message.Speed 12", "message.Scroll"},
    {0, UpperIdle, 120, "message.Speed 22", "message.Show"},
    {0, UpperPrizeHeld, 100, "message.Speed 22", "message.Show"},
    {0, UpperMultiply, 100, "message.Speed 22", "message.Show"},
    {0, UpperMultiply, 121, "message.Speed 12", "message.Scroll"},
};

TEST_F(DisplaysTest, MessageEffectFollowsTheState)
{
    for (const EffectCase& c : effectCases) {
        SCOPED_TRACE("nudges " + std::to_string(c.nudgesLeft) + " upper " + std::to_string(c.upperState) + " bonus " +
                     std::to_string(c.bonus));
        // The machine is not renewed between rows, so every field that the table varies has to be
        // set again here.
        machine.nudgesLeft = c.nudgesLeft;
        machine.upperState = c.upperState;
        machine.bonus = c.bonus;
        presentation.log.Clear();
        game.RefreshDisplays();
        const auto calls = presentation.log.StartingWith("message.");
        // Text, speed and one effect, in that order. The size must hold before the entries are
        // indexed, and it also rules out a second effect.
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[1], c.speed);
        EXPECT_EQ(calls[2], c.effect);
    }
}

TEST_F(DisplaysTest, SetUpGivesCellCountsAndTheBonusColour)
{
    game.SetUpDisplays();
    // No text or Show belongs to the set-up. The megapot's colour is missing here because each
    // refresh sends it.
    const std::vector<std::string> expected = {
        "message.numLed 11", "prize.numLed 5", "megapot.numLed 5", "bonus.numLed 3",
        "bonus.Color \"R\"", "paid.numLed 5",  "played.numLed 5",
    };
    EXPECT_EQ(presentation.log.lines, expected);
}

TEST_F(DisplaysTest, GreetingSettlesOutOfRandomCharacters)
{
    game.ShowGreeting();
    const std::vector<std::string> expected = {"message.text \"MIRVO SLOT\"", "message.Rand"};
    EXPECT_EQ(presentation.log.lines, expected);
}

// Built without the fixture, which always hands over displays. The game still gets the
// presentation, so a call that went round the empty display set would land in the log.
TEST(DisplaysWithoutScreen, NothingIsSentWhenThereAreNoDisplays)
{
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 0;
    CKavrimGame game(machine, reelSpeed, presentation, DisplaySet{});
    game.SetUpDisplays();
    game.RefreshDisplays();
    game.ShowGreeting();
    EXPECT_TRUE(presentation.log.lines.empty());
}

}  // namespace
