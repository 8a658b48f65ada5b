// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"

#include "machine/CMachine.h"

CKavrimGame::CKavrimGame(CMachine& machine, int& reelSpeed, IPresentation& presentation, const DisplaySet& displays)
    : machine(machine),
      reelSpeed(reelSpeed),
      presentation(presentation),
      displays(displays),
      shows(presentation.Shows())
{
    machine.messageShown = shows;
}
