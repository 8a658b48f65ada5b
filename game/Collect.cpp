// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Money.h"
#include "machine/PayTable.h"
#include "resources/PictureIds.h"

namespace {

const char* const payRestMessage = "NO SE PUEDE DOBLAR  [COBRA EL RESTO]";
constexpr int payPanelX = 500;
constexpr int payPanelY = 50;

// The panel lights the rung a won gamble would give: the line prize above the showing one.
// 80.00, or anything off the pay table, has no rung above and shows BONUS.
int NextRungPicture(double prize)
{
    const int symbol = SymbolForPrize(prize);
    if (symbol < Orange || symbol + 1 >= baseSymbolCount) return payPanelBonusLit;
    return payPanelPicture[symbol + 1];
}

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

// Every call advances the blink phase: the timer's ticks, every Play press, Collect and a
// full repaint all move it on.
void CKavrimGame::DrawPayPanel()
{
    if (machine.ladderPhase == 3) {
        // After a lost gamble: BONUS once, then the blink starts over.
        if (shows) presentation.DrawPicture(payPanelBonusLit, payPanelX, payPanelY);
        machine.ladderPhase = 0;
        return;
    }
    machine.ladderPhase = machine.ladderPhase == 0 ? 1 : 0;
    if (!shows) return;  // the phase moves on all the same

    int picture = payPanelNoneLit;
    if (PrizeShows()) picture = machine.ladderPhase == 1 ? NextRungPicture(machine.prize) : payPanelBonusLit;
    presentation.DrawPicture(picture, payPanelX, payPanelY);
}
