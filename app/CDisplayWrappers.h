// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/C_Cifrax.h"
#include "app/C_Letrax.h"
#include "game/IDisplay.h"

namespace Ui {
class KavrimDlg;
}

// The main window's eleven display wrappers, in the order the window has always created
// them, bound to the template's displays on the first data exchange.
struct CDisplayWrappers {
    C_Letrax messageDisplay;
    C_Letrax lampDisplays[5];  // the megapot's lamps, leftmost first
    C_Cifrax prizeDisplay;
    C_Cifrax megapotDisplay;
    C_Cifrax bonusDisplay;
    C_Cifrax paidDisplay;
    C_Cifrax playedDisplay;

    // Binds each to its display of the template; later exchanges keep the first binding.
    void DoDataExchange(Ui::KavrimDlg& ui);
    // The wrappers as the game reaches the displays.
    DisplaySet Set();
};
