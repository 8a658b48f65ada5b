// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;

// The 153 x 417 pay panel: the upper game's prizes on top, a red bar, the base game's prizes
// below. litRow is the base row whose label shines red (0 = 80.00 ... 8 = BONUS), -1 none.
void PaintPayPanel(QPainter& painter, int litRow);
