// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names for the values of CMachine's state words. The fields stay plain ints: the values
// file, the tests and the tables of the game speak in these numbers.

// baseState
enum BaseState : int {
    BaseIdle = 0,           // the next press of "JUGAR" is a paid play
    BasePrizeShowing = 1,   // a prize has been won and is showing
    BasePrizeRaised = 2,    // the showing prize has been raised by a won gamble
    BaseNudgesOffered = 3,  // "AVANCE"
    BaseHoldsOffered = 4,   // "RETENCION"
};

// upperState
enum UpperState : int {
    UpperIdle = 0,
    UpperPrizeHeld = 1,  // paid in 4-euro steps by "COBRAR" or exchanged for bonus
    UpperPayAll = 2,     // transient: a surprise being chosen, or the rest paid at once
    UpperMegapot = 3,
    UpperHunt = 4,       // "CAZA EL PREMIO"
    UpperLightLine = 5,  // "ENCIENDE LA LINEA"
    UpperMultiply = 6,   // "MULTIPLICA"
};

// timerMode: what a tick of the one game timer does.
enum TimerMode : int {
    TimerStartupSpin = 0,  // 2000 ms
    TimerLightLine = 1,    // 200 ms
    TimerMegapot = 2,      // 100 ms
    TimerHunt = 3,         // 200 ms
    TimerMultiply = 4,     // 500 ms
    TimerPayPanel = 5,     // 250 ms
};

// What DrawPrize returns; DecidePlay's own BaseDrawNotMade when no prize draw was made.
enum BaseDraw : int {
    BaseDrawUnaffordable = 0,  // the drawn prize is more than the bank can cover
    BaseDrawPrize = 1,         // a winning line placed
    BaseDrawBells = 2,         // three bells placed
    BaseDrawNotMade = 3,
};

// What DrawUpperPrize returns.
enum UpperDraw : int {
    UpperDrawNothing = 0,
    UpperDrawPrize = 1,     // a winning board, paid in 4-euro steps
    UpperDrawSurprise = 2,  // a Luck line: a surprise feature
    UpperDrawMegapot = 3,   // a Spot line: the megapot
};

// surpriseFeature
enum SurpriseFeature : int {
    SurpriseHunt = 0,
    SurpriseLightLine = 1,
    SurpriseMultiply = 2,
};
