// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/PayTable.h"
#include "machine/States.h"
#include "machine/Symbols.h"

// The whole state of the game in one plain record, and every decision the machine makes.
// Nothing here draws, plays a sound or knows of a window: the window and the simulator
// change these fields through the operations below and then show them.
//
// Money: amounts shown to the player are doubles in euros; the accounting counters are
// 32-bit counts of 0.20-euro units. Euros become units by dividing by 0.2 and truncating,
// so a 2.40 prize is 11 units. Every test of what the machine can afford is a strict
// greater-than against Bank().
class CMachine {
public:
    // The check value is (sum of the six persisted counters) x multiplier + addend, in
    // wrapping 32-bit arithmetic. A new machine holds the value of six zero counters.
    static constexpr int checkMultiplier = 7919;
    static constexpr int checkAddend = 104729;
    static constexpr int messageSize = 200;  // 199 characters and the terminator

    int bankUnits = 0;         // the bank prizes are paid from; persisted
    int potUnits = 0;          // every fifth stake, retained; persisted
    int totalPlays = 0;        // paid plays, base and upper; persisted
    int paidUnits = 0;         // paid out in total; persisted
    double moneyPaid = 0.0;    // euros paid in this run ("COBROS")
    double moneyPlayed = 0.0;  // euros played in this run ("GASTOS")
    double prize = 0.0;        // the prize now showing, in euros
    int lastDraw = 0;          // the last 0..99 draw of a play decision
    int baseState = BaseIdle;
    int bonus = 0;                   // bonus credits, one upper play each; persisted
    char message[messageSize] = {};  // the LED message line
    int nudgesLeft = 0;
    // Per reel: slot 0 bottom row, 1 pay line, 2 top row, 3..5 the next symbols above the
    // window in the order nudges bring them down. Slots 0..2 are persisted.
    int reels[3][6] = {
        {Orange, Plum, Grapes, 0, 0, 0},
        {Cherries, Watermelon, RedBar, 0, 0, 0},
        {Bell, GreenBar, BlueBar, 0, 0, 0},
    };
    int held[3] = {0, 0, 0};  // 1 = reel held for the next free spin
    int winThreshold = 0;
    int ladderPhase = 0;  // pay panel blink: 0 or 1; 3 shows the BONUS rung once
    int checkValue = checkAddend;
    int upperBoard[9] = {1, 2, 3, 4, 5, 0, 0, 2, 1};  // cell = 3 x column + level; persisted
    int excludedSymbols[7] = {};                      // working flags of ComposeLosingBoard
    int upperState = UpperIdle;
    int upperSteps = 0;                     // 4-euro payments still owed for an upper prize
    int megapot = 0;                        // whole euros; persisted
    int megapotLamps[5] = {1, 1, 1, 1, 1};  // 0 = the pot, k = k x 4.00 euros
    int linesToLight = 0;
    int linesLit = 0;
    int targetColumn = 0;
    int targetLevel = 0;
    int surpriseFeature = SurpriseHunt;
    int timerMode = TimerStartupSpin;
    int flashLine = 0;
    int flashLit = 0;
    int triesLeft = 0;
    int multiplyAmounts[8] = {4, 4, 4, 4, 4, 4, 4, 4};
    int multiplyFactor = 1;
    int multiplyAmount = 4;
    // False when nobody sees the message line (the simulator): SetMessage then writes
    // nothing. The rules never read the message.
    bool messageShown = true;

    // printf-style into message, cut to 199 characters; nothing while !messageShown.
    void SetMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The 0.20 stake of a paid play, base or upper, counted: four stakes in five feed the
    // bank that pays the prizes; every fifth is retained in the pot.
    void TakeStake()
    {
        totalPlays += 1;
        moneyPlayed += stakeEuros;
        // Added rather than branched on: a branch would guess wrong every fifth play.
        const int toPot = totalPlays % 5 == 0;
        potUnits += toPot;
        bankUnits += 1 - toPot;
    }

    // Base game: decision of a paid play.
    static constexpr double unitEuros = 0.2;               // what a unit of the counters is worth
    double Bank() const { return bankUnits * unitEuros; }  // in euros
    void ComputeWinThreshold();
    void DecidePlay();
    int DrawPrize();  // a BaseDraw: 1 prize placed, 2 three bells placed, 0 not affordable
    // A credit for each bell on the pay line; the message is the same for one or three.
    // Inline: the game asks after every play.
    void CountBells()
    {
        const int bells = (reels[0][1] == Bell) + (reels[1][1] == Bell) + (reels[2][1] == Bell);
        if (bells > 0) {
            bonus += bells;
            SetMessage("  BONUS");
        }
    }
    void PrizeForSymbol();
    void RandomizeOuterRows();
    void SetupNudges(bool withPrize);
    void PlaceNudgePrize();

    // Base game: held play, gamble.
    void DecideHeldPlay();
    void Gamble();
    void LoseGamble();

    // Upper game: the board.
    void ComposeLosingBoard(int excluded);  // 7 = nothing excluded
    void ComposeWinningBoard(int symbol, int lineCount);

    // Upper game: play and held prize.
    void SetUpperThreshold();
    void DecideUpperPlay();
    int DrawUpperPrize();    // an UpperDraw: 0 nothing, 1 prize, 2 surprise, 3 megapot
    int UpperSteps() const;  // whole 4-euro steps in prize
    void ExchangeStep();

    // Upper game: megapot.
    void PrepareMegapot();
    void PayMegapotLamp(int& lamp);

    // Upper game: surprise features.
    void ChooseSurprise();
    void PrepareHunt();
    void PayHunt();
    void PrepareLightLine();
    void FillWithPouches();
    void PrepareMultiply();

    // More than collectAtOnceAboveBonus credits: a prize can no longer be gambled or
    // exchanged for bonus; it is paid at once, and the message line says so.
    bool PaysAtOnce() const { return bonus > collectAtOnceAboveBonus; }

    // Integrity of the persisted counters.
    // Every stake went to the bank or the pot and every payment from the bank to the paid
    // counter, so totalPlays = bankUnits + potUnits + paidUnits, exactly (no wrapping).
    bool RelationHolds() const;
    void ComputeCheckValue();
    // True when the counters add up and match the check value. Otherwise the six counters
    // restart from zero and it returns false; the caller tells the player.
    bool VerifyValues();
};
