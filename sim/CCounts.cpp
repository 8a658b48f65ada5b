// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CCounts.h"

#include <cmath>

long long CCounts::Total() const
{
    long long total = 0;
    for (const auto& entry : counts) total += entry.second;
    return total;
}

long long CCounts::ValueAt(double share) const
{
    // Counted in whole numbers, so the same counts give the same value on any machine.
    const long long total = Total();
    const long long wanted = static_cast<long long>(std::ceil(share * static_cast<double>(total)));
    long long seen = 0;
    for (const auto& [value, times] : counts) {
        seen += times;
        if (seen >= wanted && seen > 0) return value;
    }
    return Highest();
}

long long CCounts::Above(long long value) const
{
    long long above = 0;
    for (auto entry = counts.upper_bound(value); entry != counts.end(); ++entry) above += entry->second;
    return above;
}
