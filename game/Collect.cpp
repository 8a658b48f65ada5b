// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Money.h"

namespace {

const char* const payRestMessage = "NO SE PUEDE DOBLAR  [COBRA EL RESTO]";

}  // namespace

// Pays what is waiting: a base prize showing, then one step of an upper prize held, or the
// whole rest of it when the upper game asks for that.
void CKavrimGame::OnCollect()
{
    machine.nudgesLeft = 0;
    bool messageStays = false;
    if (PrizeShows()) messageStays = PayBasePrize();
    if (PayUpperPrize()) messageStays = true;
    if (!messageStays) machine.message[0] = '\0';
    presentation.SaveValues();
}

bool CKavrimGame::PayBasePrize()
{
    presentation.StopTimer();
    machine.baseState = BaseIdle;
    DrawPayPanel();
    DrawPayLine();

    const int units = EurosToUnits(machine.prize);  // truncated: a 2.40 prize is 11 units
    machine.bankUnits -= units;
    machine.paidUnits += units;
    machine.moneyPaid += machine.prize;
    machine.prize = 0.0;

    bool messageStays = false;
    machine.SetMessage("   COBRA!");
    if (machine.PaysAtOnce()) {
        machine.SetMessage("%s", payRestMessage);
        messageStays = true;
    }
    RefreshDisplays();
    presentation.PlaySound("slot_payoff.wav", SoundMode::Sync);
    return messageStays;
}

bool CKavrimGame::PayUpperPrize()
{
    if (machine.upperState == UpperPrizeHeld) {
        // One 4-euro step per press.
        machine.paidUnits += 20;
        machine.bankUnits -= 20;
        machine.moneyPaid += 4.0;
        machine.prize -= 4.0;
        machine.upperSteps -= 1;
        if (machine.upperSteps == 0) machine.upperState = UpperIdle;
        RefreshDisplays();
        presentation.PlaySound("slot_payoff.wav", SoundMode::Sync);
        return false;
    }
    if (machine.upperState == UpperPayAll) {
        machine.SetMessage("%s", payRestMessage);
        machine.paidUnits += 20 * machine.upperSteps;
        machine.bankUnits -= 20 * machine.upperSteps;
        machine.moneyPaid += 4.0 * machine.upperSteps;
        machine.upperSteps = 0;
        machine.upperState = UpperIdle;
        machine.prize = 0.0;
        presentation.PlaySound("slot_payoff.wav", SoundMode::Sync);
        RefreshDisplays();
        return true;
    }
    return false;
}
