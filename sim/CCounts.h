// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>

// How many times each whole number was seen: the returns of judged blocks (in bins), the
// lengths of the players' sessions. Only the numbers seen are kept, so its size stays that
// of the spread, whatever the run's length; counts add exactly, so a hall's counts are
// its machines' added up in any order.
class CCounts {
public:
    void Count(long long value, long long times = 1) { counts[value] += times; }
    void Add(const CCounts& other)
    {
        for (const auto& [value, times] : other.counts) counts[value] += times;
    }

    long long Total() const;
    bool Empty() const { return counts.empty(); }
    long long Lowest() const { return counts.empty() ? 0 : counts.begin()->first; }
    long long Highest() const { return counts.empty() ? 0 : counts.rbegin()->first; }
    // The smallest value that at least `share` (0 to 1) of all the counts reach up to: the
    // median at 0.5. 0 when nothing was counted.
    long long ValueAt(double share) const;
    // How many counts are above `value`.
    long long Above(long long value) const;

    const std::map<long long, long long>& Values() const { return counts; }
    std::map<long long, long long>& Values() { return counts; }

private:
    std::map<long long, long long> counts;
};
