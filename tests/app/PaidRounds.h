// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QTest>

#include "machine/CMachine.h"
#include "machine/States.h"
#include "tests/app/CTestedDlg.h"

// One press of a player who is after paid plays, on a window whose start-up spin is over:
// whatever a win, an offer or the upper game holds is ended with the button that ends it,
// and an idle machine is played. Returns true when the press was a paid play.
inline bool PlayOneRound(CTestedDlg& dlg)
{
    const CMachine& m = dlg.Machine();
    if (m.upperState >= UpperMegapot) {
        // A feature of the upper game runs: its timer and the upper button end it.
        if (dlg.Timer().isActive()) dlg.OnTimer();
        QTest::mouseClick(dlg.Widgets().upperButton, Qt::LeftButton);
    } else if (m.baseState == BaseNudgesOffered || m.baseState == BaseHoldsOffered) {
        QTest::mouseClick(dlg.Widgets().playButton, Qt::LeftButton);
    } else if (m.baseState != BaseIdle || m.upperState != UpperIdle) {
        QTest::mouseClick(dlg.Widgets().collectButton, Qt::LeftButton);
    } else {
        QTest::mouseClick(dlg.Widgets().playButton, Qt::LeftButton);
        return true;
    }
    return false;
}
