// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"

void CKavrimGame::StartMegapot()
{
    machine.timerMode = TimerMegapot;
    machine.PrepareMegapot();
    presentation.StartTimer(100);
}

void CKavrimGame::MegapotTick()
{
    DrawLampOn(5);
}

void CKavrimGame::MegapotPress()
{
    // Where the light stops is drawn afresh, whatever lamp the last tick lit.
    int lamp = Roll(5);
    presentation.StopTimer();
    machine.PayMegapotLamp(lamp);
    DrawLampOn(lamp);
    machine.SetMessage("PREMIO %f", machine.prize);
    presentation.StopSound();  // ends the looped siren
    presentation.PlaySound("premio.wav", SoundMode::Async);
}
