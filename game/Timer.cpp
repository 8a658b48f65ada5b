// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"

// The one game timer serves whichever feature started it last: timerMode says which.
void CKavrimGame::OnTimer()
{
    switch (machine.timerMode) {
    case TimerStartupSpin: StartupSpin(); break;
    case TimerLightLine: LineTick(); break;
    case TimerMegapot: MegapotTick(); break;
    case TimerHunt: HuntTick(); break;
    case TimerMultiply: MultiplyTick(); break;
    case TimerPayPanel: DrawPayPanel(); break;
    default: break;
    }
}

// What a repaint restores from the machine. Lit cells, lines and lamps are not restored.
void CKavrimGame::DrawWholeMachine()
{
    DrawAllReels();
    for (int column = 0; column < 3; ++column) DrawUpperColumn(column);
    DrawLampsOff();
    DrawPayPanel();
}
