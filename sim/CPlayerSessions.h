// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iterator>

#include "machine/PayTable.h"
#include "sim/CCounts.h"

// The machine's plays seen by its players, one after the other at the machine: each sits
// down with the same budget, stakes 0.20 a play out of it and adds what each play paid,
// and leaves when what is left no longer pays a stake, or after a set number of plays. The
// next one sits down at the next play. The player still at the machine when the run ends
// is not counted.
class CPlayerSessions {
public:
    // The plays after which a player is asked whether they are ahead.
    static constexpr long long checkedPlays[] = {100, 1000};
    static constexpr int checks = static_cast<int>(std::size(checkedPlays));

    long long budgetCents = 0;  // 0: nobody is counted
    long long playsLimit = 0;   // 0: until the budget is gone

    long long players = 0;           // who have left
    long long doubled = 0;           // whose money reached twice the budget
    long long atLimit = 0;           // who left at the limit, with money left
    long long reached[checks] = {};  // who played that many plays
    long long ahead[checks] = {};    // and had more than the budget then
    CCounts lengths;                 // the plays each played

    // The player at the machine: money left, plays played, and what is to be counted of
    // them once they leave (marks: doubled, then reached and ahead for each check).
    long long credit = 0;
    long long played = 0;  // 0: nobody sits there yet
    long long marks = 0;

    bool On() const { return budgetCents > 0; }

    // A paid play ended and paid `cents`.
    void Played(long long cents)
    {
        if (played == 0) {
            credit = budgetCents;
            marks = 0;
        }
        credit += cents - stakeCents;
        ++played;
        if (credit >= 2 * budgetCents) marks |= doubledMark;
        for (int c = 0; c < checks; ++c)
            if (played == checkedPlays[c]) marks |= ReachedMark(c) | (credit > budgetCents ? AheadMark(c) : 0);
        const bool limit = played == playsLimit;
        if (credit < stakeCents || limit) Leave(limit && credit >= stakeCents);
    }

    // Takes in another run's players (another machine's); its player still at the machine
    // is not counted.
    void Add(const CPlayerSessions& other);

private:
    static constexpr long long doubledMark = 1;
    static constexpr long long ReachedMark(int check) { return 2LL << (2 * check); }
    static constexpr long long AheadMark(int check) { return 4LL << (2 * check); }

    void Leave(bool byLimit)
    {
        ++players;
        if (marks & doubledMark) ++doubled;
        if (byLimit) ++atLimit;
        for (int c = 0; c < checks; ++c) {
            if (marks & ReachedMark(c)) ++reached[c];
            if (marks & AheadMark(c)) ++ahead[c];
        }
        lengths.Count(played);
        played = 0;
    }
};
