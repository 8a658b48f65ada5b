// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowScale.h"

#include <algorithm>
#include <cmath>

double LargestFittingScale(QSize design, QSize extra, QSize area)
{
    if (design.isEmpty()) return 1.0;
    const double across = double(area.width() - extra.width()) / design.width();
    const double down = double(area.height() - extra.height()) / design.height();
    // Whole per cent, rounded down; the small allowance keeps an exact fit from losing
    // a per cent to rounding.
    const double percent = std::floor(std::min(across, down) * 100.0 + 1e-6);
    return std::max(percent, 1.0) / 100.0;
}

double ScaleForChoice(int choice, double largestFitting)
{
    if (choice == 0) return largestFitting;
    const double wanted = choice > 0 ? choice / 100.0 : 1.0;
    return std::min(wanted, largestFitting);
}
