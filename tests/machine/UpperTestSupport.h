// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for the upper game's tests: seeds that make the shared Roll give chosen draws,
// and reading the board's lines.

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "machine/CMachine.h"
#include "machine/Roll.h"

// One draw: Roll(range) must give value.
struct Draw {
    int range;
    int value;
};

// The first seed after which predicate() holds; the predicate makes its own draws.
inline unsigned int SeedWhere(const std::function<bool()>& predicate)
{
    for (unsigned int seed = 1; seed < 50'000'000u; ++seed) {
        SeedRoll(seed);
        if (predicate()) return seed;
    }
    return 0;
}

// The first seed whose next draws are exactly draws, in order.
inline unsigned int SeedFor(std::initializer_list<Draw> draws)
{
    const std::vector<Draw> wanted(draws);
    return SeedWhere([&wanted] {
        for (const Draw& d : wanted)
            if (Roll(d.range) != d.value) return false;
        return true;
    });
}

// Seeds the generator and then makes the given draws, as a test's starting point after them.
inline void SkipDraws(unsigned int seed, const std::vector<Draw>& draws)
{
    SeedRoll(seed);
    for (const Draw& d : draws) Roll(d.range);
}

// Lines 1..5 whose three cells hold the same symbol.
inline std::vector<int> CompleteLines(const int (&board)[9])
{
    std::vector<int> lines;
    for (int line = 0; line < upperLineCount; ++line) {
        const int* cells = upperLines[line];
        if (board[cells[0]] == board[cells[1]] && board[cells[1]] == board[cells[2]]) lines.push_back(line + 1);
    }
    return lines;
}

inline int CountSymbol(const int (&board)[9], int symbol)
{
    int count = 0;
    for (int cell : board) count += cell == symbol;
    return count;
}

// A machine whose bank holds units 0.20 units.
inline CMachine MachineWithBank(int units)
{
    CMachine m;
    m.bankUnits = units;
    return m;
}
