// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Roll.h"

// Picks one of three surprise features and makes the bank-dependent draws behind them. Light-line
// and multiply are prepared at once, while the hunt waits for PrepareHunt, whose target cell
// PayHunt later reads to set the prize. The draws share one generator, so their order decides what
// a seed replays.
void CMachine::ChooseSurprise()
{
    surpriseFeature = Roll(3);
    if (surpriseFeature == SurpriseLightLine)
        PrepareLightLine();
    else if (surpriseFeature == SurpriseMultiply)
        PrepareMultiply();
    // The hunt composes its board when it starts.
}

void CMachine::PrepareHunt()
{
    const int column = Roll(3);
    const int level = Roll(3);
    ComposeLosingBoard(Luck);

    // The hidden cell keeps its symbol only when the bank covers what it pays; Spot always
    // stays. Anything else becomes the smallest prize.
    int& hidden = upperBoard[3 * column + level];
    // The bank must exceed the prize, not just equal it: at exactly 80.00 a hidden BlueDollar
    // becomes a Pouch.
    const bool covered = hidden == Spot || (hidden != Luck && Bank() > UpperSymbolPrize(hidden));
    if (!covered) hidden = Pouch;

    targetColumn = column;
    targetLevel = level;
}

void CMachine::PayHunt()
{
    const int symbol = upperBoard[3 * targetColumn + targetLevel];
    if (symbol == Spot) {
        prize = 0.0;
        ComposeWinningBoard(Spot, 1);
        upperState = UpperMegapot;
        return;
    }
    prize = UpperSymbolPrize(symbol);
    // UpperSteps divides prize, so prize has to be set first.
    upperSteps = UpperSteps();
    upperState = UpperPrizeHeld;
    ComposeWinningBoard(symbol, 1);
}

void CMachine::PrepareLightLine()
{
    const int r = Roll(100);
    lastDraw = r;
    const double bank = Bank();
    if (bank > 20.0)
        linesToLight = r > 90 ? 5 : r > 80 ? 4 : r > 70 ? 3 : r > 60 ? 2 : 1;
    else if (bank > 16.0)
        linesToLight = r > 80 ? 4 : r > 70 ? 3 : r > 60 ? 2 : 1;
    else if (bank > 12.0)
        linesToLight = r > 70 ? 3 : r > 60 ? 2 : 1;
    else if (bank > 8.0)
        linesToLight = r > 60 ? 2 : 1;
    else if (bank > 4.0)
        linesToLight = 1;
    else
        linesToLight = 0;
}

void CMachine::FillWithPouches()
{
    for (int& cell : upperBoard) cell = Pouch;
}

void CMachine::PrepareMultiply()
{
    multiplyFactor = Roll(2) + 1;

    // The last band matches any real bank, so Roll is not left with a range of 0 to divide by.
    int range = 0;
    for (const MultiplyBand& band : multiplyBands) {
        if (Bank() > band.above) {
            range = band.range[multiplyFactor - 1];
            break;
        }
    }

    // Integer division keeps amounts to multiples of 4: a range of 6 gives 4 for draws 0 to 3 and
    // 8 for 4 or 5.
    for (int& amount : multiplyAmounts) amount = 4 * (Roll(range) / 4) + 4;
}
