// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"

// The meters and the message line. The game never writes to a display on its own: it
// changes the machine and then sends every meter again from here.

namespace {

// Wide enough for any euro amount below 10^40 with six decimals.
constexpr int textBufferSize = 64;

// Euros with six decimals, the integer part right-aligned in the first three cells.
void FormatEuros(char* buffer, double value)
{
    const char* format = value < 10.0 ? "  %f" : value < 100.0 ? " %f" : "%f";
    std::snprintf(buffer, textBufferSize, format, value);
}

void FormatBonus(char* buffer, int value)
{
    const char* format = value < 10 ? "  %d" : value <= 99 ? " %d" : "%d";
    std::snprintf(buffer, textBufferSize, format, value);
}

void FormatMegapot(char* buffer, int value)
{
    std::snprintf(buffer, textBufferSize, value < 10 ? " %d.00" : "%d.00", value);
}

// Sends a text and shows it at once, stopping any effect still running on that display.
void ShowText(IDisplay* display, const char* text)
{
    display->text(text);
    display->Show();
}

}  // namespace

void CKavrimGame::SetUpDisplays()
{
    displays.messageDisplay->numLed(11);
    displays.prizeDisplay->numLed(5);
    displays.megapotDisplay->numLed(5);
    displays.bonusDisplay->numLed(3);
    displays.bonusDisplay->Color("R");
    displays.paidDisplay->numLed(5);
    displays.playedDisplay->numLed(5);
}

void CKavrimGame::SendMeters()
{
    char textBuffer[textBufferSize];

    displays.messageDisplay->text(machine.message);

    FormatEuros(textBuffer, machine.moneyPaid);
    ShowText(displays.paidDisplay, textBuffer);
    FormatEuros(textBuffer, machine.moneyPlayed);
    ShowText(displays.playedDisplay, textBuffer);
    FormatBonus(textBuffer, machine.bonus);
    ShowText(displays.bonusDisplay, textBuffer);

    if (machine.prize < 0.5)
        std::snprintf(textBuffer, textBufferSize, "  0.00");
    else
        FormatEuros(textBuffer, machine.prize);
    ShowText(displays.prizeDisplay, textBuffer);

    FormatMegapot(textBuffer, machine.megapot);
    displays.megapotDisplay->text(textBuffer);
    displays.megapotDisplay->Color("B");
    displays.megapotDisplay->Show();

    char lampTexts[5][textBufferSize];
    for (int i = 0; i < 5; ++i) std::snprintf(lampTexts[i], textBufferSize, "%d", machine.megapotLamps[i]);
    for (int i = 0; i < 5; ++i) ShowText(displays.lampDisplays[i], lampTexts[i]);

    // Nudges fly in letter by letter; the long texts of the upper game and of a player
    // rich in bonus run across the line; everything else stands still.
    IDisplay* line = displays.messageDisplay;
    const int upper = machine.upperState;
    if (machine.nudgesLeft > 0) {
        line->Speed(22);
        line->Appear();
    } else if (upper == UpperPayAll || upper == UpperMegapot || upper == UpperHunt || upper == UpperLightLine ||
               machine.PaysAtOnce()) {
        line->Speed(12);
        line->Scroll();
    } else {
        line->Speed(22);
        line->Show();
    }
}

void CKavrimGame::ShowGreeting()
{
    displays.messageDisplay->text("MIRVO SLOT");
    displays.messageDisplay->Rand();
}
