// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// The words the options take for each policy, indexed by its value: what the user writes,
// what the reports say and what a shard or a checkpoint keeps.
inline constexpr const char* holdWords[] = {"pair", "none", "best"};
inline constexpr const char* nudgeWords[] = {"smart", "none"};
inline constexpr const char* upperWords[] = {"keep", "play"};  // by spendBonus
inline constexpr const char* upperPrizeWords[] = {"collect", "exchange"};

// Beyond any run: the counters refuse far less, the hall's totals stay far within 64 bits.
inline constexpr long long maxPlays = 1000000000000LL;
inline constexpr long long maxMachines = 100000;
inline constexpr int maxJobs = 1024;
// A checkpoint every five minutes of playing: a stopped task loses at most that.
inline constexpr double defaultCheckpointSeconds = 300.0;
// A player's budget: at least one stake, and within what a session could count.
inline constexpr double leastBudgetEuros = 0.2;
inline constexpr double mostBudgetEuros = 1000000.0;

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
    int ticks = 5;               // timer ticks a running megapot or feature gets before a press
    double bankEuros = 0.0;      // added to the bank at the start, as earlier stakes
    double budgetEuros = 0.0;    // --budget: players who each sit down with this much; 0: none
    long long sessionPlays = 0;  // --session-plays: and leave after this many plays at most; 0: never
    bool keepTrails = false;     // each cycle's return kept in turn, for --csv and --report
    const char* valuesFile = nullptr;
    bool json = false;
    const char* outputFile = nullptr;      // --output: the report there rather than on standard output
    const char* jsonOutputFile = nullptr;  // --json-output: the JSON report there as well
    const char* csvFolder = nullptr;       // --csv: the figures as CSV files in this folder
    const char* reportFolder = nullptr;    // --report: the report as a page with figures there
    const char* recordFile = nullptr;      // --record: the plays of the one machine as a session
    const char* checkpointFile = nullptr;  // --checkpoint: the run's state kept there, and taken up again
    double checkpointSeconds = defaultCheckpointSeconds;
    int progress = -1;                 // -1 when long and standard error is a terminal, 0 never, 1 always
    const char* replayFile = nullptr;  // --replay: a session file to play back instead
    bool trace = false;                // with --replay: the counters at every checkpoint
};

// The options that decide what the machines of a hall play, as the user writes them
// ("--hold", "best"), in the order --help lists them: what the shards of a hall and a
// checkpoint and its run must share. Which shard a run plays is not among them.
std::vector<std::pair<std::string, std::string>> DecidingOptions(const SimOptions& options);
// The first deciding option in which a differs from b, as "--hold best, not pair"; "" when
// none does.
std::string OptionDifference(const SimOptions& a, const SimOptions& b);
// A number of euros as the user writes it: "4", "0.8".
std::string EurosWord(double euros);

// Reads the command line into options. On a bad argument returns false with a one-line
// reason in error. help is set when --help was asked for, version for --version. With
// `operands`, the words that are no option are put there rather than refused.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, bool& help, bool& version, char* error,
                     std::size_t errorSize, std::vector<std::string>* operands = nullptr);

// The options that make a player (--gamble-to, --hold, --nudge, --upper, --upper-prize,
// --ticks), read into options from a list of words as the user writes them: "--hold best
// --gamble-to 4". False with a one-line reason in error for any other word.
bool ParsePlayerOptions(const std::string& words, SimOptions& options, std::string& error);
// The player of these options as the user would write it, the default player's options
// left out ("--gamble-to 4 --hold best"; "" for the default player).
std::string PlayerWords(const SimOptions& options);
// The same, "default" for the default player: how the reports name a player.
std::string PlayerName(const SimOptions& options);

// The program's version, as --version prints it and every report names it.
const char* SimVersion();
// What --version prints, for every command: "kavrim-sim 1.2.0".
void PrintSimVersion();

// A command line, or a file it names, refused: the reason goes to standard error after the
// command's name ("kavrim-sim merge: ..."), and the command ends with this status.
inline constexpr int refusedStatus = 2;
int RefuseCommand(const char* command, const std::string& why);

// The usage text printed by --help.
extern const char* const simUsage;
