// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"

#include "machine/CMachine.h"

// Binds a game to the machine, reel speed and presentation it is given, held by reference, and to
// its own copy of the display set. Null entries in that copy are replaced, so later code can call
// a display without testing it.
CKavrimGame::CKavrimGame(CMachine& machine, int& reelSpeed, IPresentation& presentation, const DisplaySet& displays)
    : machine(machine),
      reelSpeed(reelSpeed),
      presentation(presentation),
      displays(displays),
      shows(presentation.Shows())
{
    machine.messageShown = shows;
    // A display given as null is one nobody watches.
    for (IDisplay** display :
         {&this->displays.messageDisplay, &this->displays.prizeDisplay, &this->displays.megapotDisplay,
          &this->displays.bonusDisplay, &this->displays.paidDisplay, &this->displays.playedDisplay})
        if (*display == nullptr) *display = CNoDisplay::Instance();
    for (IDisplay*& lamp : this->displays.lampDisplays)
        if (lamp == nullptr) lamp = CNoDisplay::Instance();
    // The message display alone decides: without it RefreshDisplays sends nothing, even to other
    // displays that were given.
    displaysWatched = this->displays.messageDisplay != CNoDisplay::Instance();
}
