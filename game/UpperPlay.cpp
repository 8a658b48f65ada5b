// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"

void CKavrimGame::OnUpperButton()
{
    // An upper play needs a credit and an idle base game; a running feature or a held
    // prize takes the press whatever the base game does.
    if (machine.upperState == UpperIdle && (machine.bonus < 1 || machine.baseState != BaseIdle)) return;

    switch (machine.upperState) {
    case UpperIdle: UpperPlay(); break;
    case UpperPrizeHeld:
        if (machine.PaysAtOnce()) {
            // Too many credits to exchange more: everything still owed is paid at once.
            machine.upperState = UpperPayAll;
            OnCollect();
        } else {
            machine.ExchangeStep();
        }
        break;
    case UpperMegapot: MegapotPress(); break;
    case UpperHunt: HuntPress(); break;
    case UpperLightLine: LinePress(); break;
    case UpperMultiply: MultiplyPress(); break;
    default: break;
    }

    RefreshDisplays();
    presentation.SaveValues();
}

void CKavrimGame::UpperPlay()
{
    machine.SetMessage(" ");
    RefreshDisplays();

    // Staked and counted like a base play, paid with a credit.
    machine.TakeStake();
    presentation.PlaySound("juegosup.wav", SoundMode::Async);
    machine.bonus -= 1;

    machine.DecideUpperPlay();
    RollUpperBoard();

    if (machine.prize > 0) {
        presentation.PlaySound("premio.wav", SoundMode::Async);
        machine.SetMessage("PREMIO %f", machine.prize);
    }
    if (machine.upperState == UpperMegapot) {
        presentation.PlaySound("Megapot.wav", SoundMode::Loop);
        StartMegapot();
    }
    if (machine.upperState == UpperPayAll) {
        presentation.PlaySound("sorpresa.wav", SoundMode::Sync);
        machine.ChooseSurprise();
        StartSurprise();
    }
    if (machine.prize > 0 && machine.PaysAtOnce()) {
        machine.upperState = UpperPayAll;
        OnCollect();
    }
}
