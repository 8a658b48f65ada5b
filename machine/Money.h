// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Euros to 0.20-euro units, the way every payment counts them: divided by 0.2 in double
// precision and truncated toward zero. A 2.40 prize is therefore 11 units, not 12.
int EurosToUnits(double euros);
