// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"

void CKavrimGame::StartSurprise()
{
    switch (machine.surpriseFeature) {
    case SurpriseHunt:
        machine.upperState = UpperHunt;
        machine.timerMode = TimerHunt;
        machine.SetMessage("CAZA EL PREMIO        CAZA EL PREMIO");
        machine.PrepareHunt();
        DrawUpperColumn(0);
        DrawUpperColumn(1);
        DrawUpperColumn(2);
        presentation.StartTimer(200);
        break;
    case SurpriseLightLine:
        machine.upperState = UpperLightLine;
        machine.FillWithPouches();
        DrawUpperColumn(0);
        DrawUpperColumn(1);
        DrawUpperColumn(2);
        machine.SetMessage("ENCIENDE LA LINEA      ENCIENDE LA LINEA");
        machine.flashLit = 1;
        machine.timerMode = TimerLightLine;
        machine.flashLine = 1;
        machine.linesLit = 0;
        machine.triesLeft = 3;
        presentation.StartTimer(200);
        break;
    case SurpriseMultiply:
        // The board keeps the Luck line that brought the surprise.
        machine.upperState = UpperMultiply;
        machine.SetMessage("MULTIPLICA");
        machine.timerMode = TimerMultiply;
        presentation.StartTimer(500);
        break;
    default: break;
    }
}

void CKavrimGame::HuntTick()
{
    // Any cell may flash: the flashing tells nothing about the hidden one.
    const int r = Roll(9);
    DrawLitCell(3 * (r / 3) + 2 - r % 3);
}

void CKavrimGame::HuntPress()
{
    presentation.StopTimer();
    DrawLitCell(3 * machine.targetColumn + machine.targetLevel);
    // PayHunt composes the winning board in the model only; the screen keeps the hunt
    // board with the hidden cell lit until the next repaint or roll.
    machine.PayHunt();
    if (machine.prize > 0) machine.SetMessage("PREMIO %f", machine.prize);
    // A hidden Spot runs the megapot, without the siren of a played Spot line.
    if (machine.upperState == UpperMegapot) StartMegapot();
}

void CKavrimGame::LineTick()
{
    if (machine.flashLine < 1 || machine.flashLine > 5) return;
    if (machine.flashLit != 0) {
        DrawLine(machine.flashLine, true);
        machine.flashLit = 0;
    } else {
        DrawLine(machine.flashLine, false);
        machine.flashLit = 1;
    }
}

void CKavrimGame::LinePress()
{
    // The third try on a line always hits, if a line is still owed.
    const int hit = machine.triesLeft == 1 ? 1 : Roll(2);
    presentation.StopTimer();

    if (machine.linesLit < machine.linesToLight && hit != 0) {
        machine.linesLit += 1;
        machine.triesLeft = machine.linesLit == 5 ? 0 : 3;
        DrawLine(machine.flashLine, true);
    } else {
        DrawLine(machine.flashLine, false);
        machine.triesLeft -= 1;
    }
    if (machine.triesLeft == 3) machine.flashLine += 1;

    if (machine.triesLeft != 0) {
        presentation.StartTimer(200);
        return;
    }
    machine.flashLine = 0;
    if (machine.linesToLight >= 1) {
        machine.upperState = UpperPrizeHeld;
        machine.prize = 4.0 * machine.linesToLight;
        machine.upperSteps = machine.linesToLight;
        machine.SetMessage("4.0x%d-^89;%f", machine.linesToLight, machine.prize);
    } else {
        // The bank allowed no line: nothing won, and the message stays as it was.
        machine.upperState = UpperIdle;
    }
}

void CKavrimGame::MultiplyTick()
{
    machine.multiplyAmount = machine.multiplyAmounts[Roll(8)];
    machine.SetMessage("%d x %d", machine.multiplyFactor, machine.multiplyAmount);
    RefreshDisplays();
}

void CKavrimGame::MultiplyPress()
{
    // Pays exactly what is on show, even before the first tick changed the amount.
    presentation.StopTimer();
    machine.upperState = UpperPrizeHeld;
    machine.prize = machine.multiplyFactor * machine.multiplyAmount;
    machine.upperSteps = machine.UpperSteps();
    machine.SetMessage("%dx%d-^89; %f", machine.multiplyFactor, machine.multiplyAmount, machine.prize);
}
