// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Money as the program's texts write it: euros with a point and two decimals, "1.60", for
// a text that says the unit itself ("paga %1 €").
QString Euros(double euros);

// The same with the unit, "1.60 €", for a figure that stands alone.
QString EurosWithUnit(double euros);
