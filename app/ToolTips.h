// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class CMachine;
namespace Ui {
class KavrimDlg;
}

// Gives every display and button of the main window a tooltip that says, in the player's
// language, what it is. A lamp's tooltip is made when it is asked for, from what the lamp is worth then in
// `machine`.
void SetUpToolTips(Ui::KavrimDlg& ui, const CMachine& machine);

// What lamp 0..4 (0 leftmost) pays if the light stops on it now.
QString LampToolTip(const CMachine& machine, int lamp);
