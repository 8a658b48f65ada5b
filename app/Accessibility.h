// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class CMachine;
class QWidget;
namespace Ui {
class KavrimDlg;
}

// What a screen reader reads of the main window, in Spanish. The LED displays say their own
// text (CReadingAccessible); here each gets its name, the reels and the upper board their
// readouts, the reel buttons their names, and the notice strip and the decoration the
// roles that tell a reader what they are.
// `surface` is where the template's controls stand; the readouts join them there.
void SetUpScreenReading(Ui::KavrimDlg& ui, QWidget* surface);
// The readouts of the reels and the board follow the machine: called when a press or a
// tick is done, so that a reader hears the symbols once the reels or the board stop.
void ReadMachine(QWidget* surface, const CMachine& machine);

// The three symbols of the pay line, left to right: "Naranja, Ciruela, Campana".
QString PayLineReading(const CMachine& machine);
// The nine cells of the upper board, row by row from the top, each left to right.
QString UpperBoardReading(const CMachine& machine);
// A reel button by its reel (1 to 3) and its caption: "Rodillo 1", "Rodillo 1, RETENCION".
QString ReelButtonName(int reel, const QString& caption);
