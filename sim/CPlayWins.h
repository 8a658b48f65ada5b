// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// What each paid play brought the player: all that was paid from its stake to the next one,
// collected at once or step by step, gambled or not, a megapot or a feature it started
// included. Counted by amount, for the distribution of wins, and squared, for the spread of
// a play's win. Only a play that paid is looked at, once the next stake ends it; the plays
// that paid nothing are the rest, counted at the end.
class CPlayWins {
public:
    // The upper ends of the ranges of amounts, in cents: the base game's prizes one by one
    // (a gambled prize lands on its rung), then ever wider ranges up to the largest pots.
    static constexpr long long rangeTops[] = {0,    80,    160,   240,    400,    800,    2000,   4000,
                                              8000, 20000, 50000, 100000, 200000, 500000, 1000000};
    // One range a top, and one above the last.
    static constexpr int rangeCount = static_cast<int>(std::size(rangeTops)) + 1;

    long long playsByRange[rangeCount] = {};  // range 0, the plays that paid nothing: by Finish
    long long centsByRange[rangeCount] = {};
    double centsSquares = 0.0;  // each play's cents squared, added up
    long long largestCents = 0;
    long long largestPlay = 0;  // the paid play that won it, counted from 1

    // What the play under way has paid so far.
    long long openCents = 0;

    void Pay(long long cents) { openCents += cents; }
    // Judges the play under way, the `play`-th of the run, which paid; returns what it paid.
    long long Close(long long play)
    {
        const long long cents = openCents;
        const int range = RangeOf(cents);
        ++playsByRange[range];
        centsByRange[range] += cents;
        const double c = static_cast<double>(cents);
        centsSquares += c * c;
        if (cents > largestCents) {
            largestCents = cents;
            largestPlay = play;
        }
        openCents = 0;
        return cents;
    }
    // The run of `plays` paid plays has ended, its last play judged: the plays that paid
    // nothing are the rest.
    void Finish(long long plays)
    {
        long long paying = 0;
        for (int range = 1; range < rangeCount; ++range) paying += playsByRange[range];
        playsByRange[0] = plays - paying;
    }
    // Takes in another run's (another machine's) judged plays; its largest win counts only
    // when larger, so of equal wins the first machine's stays.
    void Add(const CPlayWins& other);

    static int RangeOf(long long cents)
    {
        // The base game's amounts looked up by the 20-cent step they reach; what is
        // larger, rare, searched.
        if (cents <= lookedUpCents) [[likely]]
            return byStep[(cents + stepCents - 1) / stepCents];
        int range = lookedUpRanges;
        while (range < rangeCount - 1 && cents > rangeTops[range]) ++range;
        return range;
    }

private:
    static constexpr long long stepCents = 20;
    static constexpr long long lookedUpCents = 8000;
    static constexpr int lookedUpRanges = 9;  // the ranges up to 80.00
    static_assert(rangeTops[lookedUpRanges - 1] == lookedUpCents);
    static constexpr std::array<unsigned char, lookedUpCents / stepCents + 1> byStep = [] {
        std::array<unsigned char, lookedUpCents / stepCents + 1> ranges{};
        for (std::size_t step = 0; step < ranges.size(); ++step) {
            int range = 0;
            while (static_cast<long long>(step) * stepCents > rangeTops[range]) ++range;
            ranges[step] = static_cast<unsigned char>(range);
        }
        return ranges;
    }();
};
