// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

namespace {

// Pouch or Tree for the small rows of the upper prize table: one Roll(2), drawn only once
// the row has been chosen.
int PouchOrTree()
{
    return Roll(2) == 1 ? Pouch : Tree;
}

}  // namespace

void CMachine::SetUpperThreshold()
{
    if (Bank() > 400.0)
        winThreshold = 75;
    else if (Bank() > 300.0)
        winThreshold = 80;
    else if (Bank() > 200.0)
        winThreshold = 85;
    else if (Bank() > 8.0)
        winThreshold = 90;
    else
        winThreshold = 100;  // no draw reaches it: a bank this low never pays an upper prize
}

void CMachine::DecideUpperPlay()
{
    const int r = Roll(100);
    SetUpperThreshold();
    int outcome = UpperDrawNothing;
    if (r >= winThreshold) outcome = DrawUpperPrize();
    switch (outcome) {
    case UpperDrawPrize:
        upperSteps = UpperSteps();
        upperState = UpperPrizeHeld;
        break;
    case UpperDrawSurprise:
        upperState = UpperPayAll;  // the surprise is chosen next, in the same press
        break;
    case UpperDrawMegapot: upperState = UpperMegapot; break;
    default: ComposeLosingBoard(upperSymbolCount); break;
    }
}

// Draw order: c = Roll(100); then, only in the row that applies, its own draw (Roll(2) for
// Pouch or Tree, Roll(3) in row 90, Roll(4) in row 91); then the draws of
// ComposeWinningBoard. A row whose bank condition fails falls to the megapot, never to a
// smaller prize.
int CMachine::DrawUpperPrize()
{
    const int c = Roll(100);
    const double bank = Bank();

    auto pay = [this](double amount, int symbol, int lineCount) {
        prize = amount;
        ComposeWinningBoard(symbol, lineCount);
        return UpperDrawPrize;
    };

    if (c >= 16 && c <= 74 && bank > 4.0) return pay(4.0, PouchOrTree(), 1);
    if (c >= 75 && c <= 79 && bank > 8.0) return pay(8.0, PouchOrTree(), 2);
    if (c >= 80 && c <= 84 && bank > 12.0) return pay(12.0, PouchOrTree(), 3);
    if (c >= 85 && c <= 87 && bank > 16.0) return pay(16.0, PouchOrTree(), 4);
    if (c == 88 && bank > 20.0) return pay(20.0, PouchOrTree(), 5);
    if (c == 89 && bank > 20.0) return pay(20.0, GreenDollar, 1);
    if (c == 90 && bank > 40.0) {
        // One Roll(3) decides both the prize and the board.
        if (Roll(3) != 0) return pay(40.0, RedDollar, 1);
        return pay(8.0, Pouch, 2);
    }
    if (c == 91 && bank > 80.0) {
        // One Roll(4) decides both the prize and the board.
        if (Roll(4) == 1) return pay(80.0, BlueDollar, 1);
        return pay(8.0, Pouch, 2);
    }
    if (c >= 92) {
        ComposeWinningBoard(Luck, 1);
        return UpperDrawSurprise;
    }
    ComposeWinningBoard(Spot, 1);
    return UpperDrawMegapot;
}

void CMachine::ExchangeStep()
{
    const int d = Roll(100);
    if (d > 90 && Bank() > 16.0) {
        prize += upperStepEuros;
        upperSteps += 1;
        SetMessage("   DOBLA");
        return;
    }
    upperSteps -= 1;
    prize -= upperStepEuros;
    bonus += bonusPerExchangedStep;
    SetMessage("GANE BONUS!");
    if (upperSteps == 0) upperState = UpperIdle;
}
