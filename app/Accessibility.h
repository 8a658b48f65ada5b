// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CKavrimDlg;

// Names, in Spanish, what a screen reader reads of the main window: each meter, the message
// line and the megapot's lamps. The displays say their own text (CLedDisplayAccessible).
void NameForScreenReaders(CKavrimDlg& dlg);
