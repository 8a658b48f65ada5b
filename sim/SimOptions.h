// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// How the simulated player plays: what a regular at the machine decides at each offer.
enum class HoldPolicy {
    Pair,  // hold the two reels that show the pair
    None,  // hold nothing: the free play is a fresh decision
    Best,  // the pair, except an Orange pair on reel 3: reel 3 alone completes more often
};

enum class NudgePolicy {
    Smart,  // nudge toward a line the player can see (pay line and top row)
    None,   // end the nudges at once with "JUGAR"
};

enum class UpperPrizePolicy {
    Collect,   // "COBRAR", one 4-euro step a press
    Exchange,  // "JUEGO SUPERIOR": each step for five bonus credits (or a doubled step)
};

// Beyond any run: the counters refuse far less, the hall's totals stay far within 64 bits.
inline constexpr long long maxPlays = 1000000000000LL;
inline constexpr long long maxMachines = 100000;
inline constexpr int maxJobs = 1024;

struct SimOptions {
    unsigned int seed = 1;
    long long plays = 1000000;  // paid plays of each machine, base and upper, as it counts them
    long long machines = 1;     // machines of the hall, each from its own seed
    long long shard = 0;        // --shard I/N: only shard I of the hall's N shards plays
    long long shards = 0;       // 0: the whole hall
    int jobs = 0;               // threads that play them; 0 = one per core
    double gambleTo = 0.0;      // gamble a base prize while it is below this; 0 = always collect
    HoldPolicy hold = HoldPolicy::Pair;
    NudgePolicy nudge = NudgePolicy::Smart;
    bool spendBonus = true;  // play the upper game whenever a credit is there
    UpperPrizePolicy upperPrize = UpperPrizePolicy::Collect;
    int ticks = 5;           // timer ticks a running megapot or feature gets before a press
    double bankEuros = 0.0;  // added to the bank at the start, as earlier stakes
    const char* valuesFile = nullptr;
    bool json = false;
    int progress = -1;                 // -1 when long and standard error is a terminal, 0 never, 1 always
    const char* replayFile = nullptr;  // --replay: a session file to play back instead
    bool trace = false;                // with --replay: the counters at every checkpoint
};

// Reads the command line into options. On a bad argument returns false with a one-line
// reason in error. help is set when --help was asked for.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, bool& help, char* error, std::size_t errorSize);

// The usage text printed by --help.
extern const char* const simUsage;
