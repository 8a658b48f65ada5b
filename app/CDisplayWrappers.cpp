// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CDisplayWrappers.h"

#include "ui_KavrimDlg.h"

void CDisplayWrappers::DoDataExchange(Ui::KavrimDlg& ui)
{
    messageDisplay.Bind(ui.messageDisplay);
    lampDisplays[0].Bind(ui.lamp1Display);
    lampDisplays[1].Bind(ui.lamp2Display);
    lampDisplays[2].Bind(ui.lamp3Display);
    lampDisplays[3].Bind(ui.lamp4Display);
    lampDisplays[4].Bind(ui.lamp5Display);
    prizeDisplay.Bind(ui.prizeDisplay);
    megapotDisplay.Bind(ui.megapotDisplay);
    bonusDisplay.Bind(ui.bonusDisplay);
    paidDisplay.Bind(ui.paidDisplay);
    playedDisplay.Bind(ui.playedDisplay);
}

DisplaySet CDisplayWrappers::Set()
{
    return DisplaySet::Of(messageDisplay, lampDisplays, prizeDisplay, megapotDisplay, bonusDisplay, paidDisplay,
                          playedDisplay);
}
