// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/Roll.h"

namespace {

// What a hunt's hidden cell pays; 0 for Spot, which starts the megapot instead. Luck never
// stands on a hunt board.
double HuntValue(int symbol)
{
    switch (symbol) {
    case GreenDollar: return 20.0;
    case BlueDollar: return 80.0;
    case RedDollar: return 40.0;
    case Pouch:
    case Tree: return 4.0;
    default: return 0.0;
    }
}

}  // namespace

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
    const bool covered = hidden == Spot || (hidden != Luck && Bank() > HuntValue(hidden));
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
    prize = HuntValue(symbol);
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

    // Range of the amount draw by bank, for factor 1 and factor 2; the first row the bank
    // exceeds applies, the last row always.
    struct Band {
        double above;
        int range[2];
    };
    constexpr Band bands[] = {
        {40.0, {40, 20}}, {20.0, {20, 10}}, {12.0, {12, 6}}, {8.0, {8, 4}}, {-1e300, {4, 2}},
    };
    int range = 0;
    for (const Band& band : bands) {
        if (Bank() > band.above) {
            range = band.range[multiplyFactor - 1];
            break;
        }
    }

    for (int& amount : multiplyAmounts) amount = 4 * (Roll(range) / 4) + 4;
}
