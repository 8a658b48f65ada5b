// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Numbers and words as the page writes them, in its tables and beside its figures.

// Text made safe inside HTML.
QString Html(const QString& text);
// To `decimals` decimals, followed by `unit`; "-" for a figure that cannot be told (NAN).
QString Fixed(double value, int decimals, const QString& unit = "");
// A whole count with its thousands marked: "1,200".
QString Count(double value);
// A share of all, in per cent, to two decimals, or to three digits when it is smaller.
QString Share(double percent);
