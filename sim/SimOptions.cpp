// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/SimOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Reads the command line into SimOptions and writes the options back as words. ParseSimOptions
// walks the arguments and leaves options with a value to ReadValue, then OptionsFit judges the
// combination. ParsePlayerOptions uses the same ReadValue for the few options that make a player.
// In the other direction, DecidingOptions gives name and value pairs, from which differences
// between runs and the names of players are made. The usage text repeats names and limits by hand,
// so it has to change together with ReadValue.
const char* const simUsage = "usage: kavrim-sim [options]\n"
                             "       kavrim-sim compare [options] PLAYER...     (see kavrim-sim compare --help)\n"
                             "       kavrim-sim merge [options] SHARD.json...   (see kavrim-sim merge --help)\n"
                             "Plays the machine headless, through the window's own handler sequences, and reports\n"
                             "what it returns.\n"
                             "\n"
                             "  --seed N              seed of the random source (default 1)\n"
                             "  --plays N             paid plays of each machine, base and upper, as the\n"
                             "                        machine counts them (default 1000000)\n"
                             "  --machines K          play a hall of K machines, each from its own seed\n"
                             "                        (default 1)\n"
                             "  --jobs N              threads that play them (default: one per core); the\n"
                             "                        report is the same whatever N\n"
                             "  --shard I/N           play only shard I (0 to N-1) of N, a range of the hall's\n"
                             "                        machines; with --json, the report 'merge' reads\n"
                             "  --gamble-to EUROS     gamble a base prize while it is below EUROS; 0 collects\n"
                             "                        every prize at once (default 0)\n"
                             "  --hold pair|none|best reels to hold when holds are offered (default pair)\n"
                             "  --nudge smart|none    use nudges toward a visible line, or end them (default smart)\n"
                             "  --upper play|keep     spend bonus credits on the upper game, or keep them\n"
                             "                        (default play)\n"
                             "  --upper-prize collect|exchange\n"
                             "                        collect an upper prize, or exchange its steps for bonus\n"
                             "                        (default collect)\n"
                             "  --ticks N             timer ticks a megapot or feature runs before each press\n"
                             "                        (default 5)\n"
                             "  --bank EUROS          start with EUROS more in the bank, as earlier stakes\n"
                             "  --budget EUROS        players who each sit down with EUROS, one after the\n"
                             "                        other, and leave when it no longer pays a stake: how\n"
                             "                        long it lasts, who is ahead, who doubled it\n"
                             "  --session-plays N     with --budget: a player leaves after N plays at most\n"
                             "  --values FILE         start from this values file and save the machine to it at\n"
                             "                        the end, refused (status 2) while a game or another run\n"
                             "                        plays on it; with several machines, all start from it,\n"
                             "                        none saves\n"
                             "  --checkpoint FILE     keep the run's whole state in FILE, every few minutes and\n"
                             "                        when the run is stopped; started again with the same\n"
                             "                        options and FILE, the run goes on from there and reports\n"
                             "                        the same, byte for byte. Removed once the run is over\n"
                             "  --checkpoint-every SECONDS\n"
                             "                        how often the checkpoint is written (default 300)\n"
                             "  --json                the report as JSON\n"
                             "  --output FILE         the report to FILE rather than to standard output,\n"
                             "                        written beside it and renamed once whole\n"
                             "  --json-output FILE    the JSON report to FILE as well, in the same way\n"
                             "  --csv FOLDER          the figures as CSV files in FOLDER, for spreadsheets\n"
                             "                        and pandas: cycles.csv, running_return.csv,\n"
                             "                        machines.csv, wins.csv and, with --budget, budget.csv\n"
                             "  --report FOLDER       the report as a page with figures, FOLDER/index.html,\n"
                             "                        which opens offline, drawn by kavrim-report (beside\n"
                             "                        kavrim-sim or on PATH) from FOLDER/report.json\n"
                             "  --record FILE         the plays of the one machine as a session file, which\n"
                             "                        'kavrim --replay FILE --from-play N' shows in the window\n"
                             "  --progress | --no-progress\n"
                             "                        progress bar on standard error (default: when the run is\n"
                             "                        long and standard error is a terminal)\n"
                             "  --replay FILE         play back a session file the game recorded ('-': standard\n"
                             "                        input), through the same handlers, and check its counters\n"
                             "                        at every checkpoint: exit 0 when all match, 1 at the first\n"
                             "                        that does not, 2 for a file that cannot be read; no other\n"
                             "                        option goes with it but --trace\n"
                             "  --trace               with --replay: the counters at every checkpoint as well\n"
                             "  --version             the program's version\n"
                             "  --help                this text\n"
                             "\n"
                             "Stopped by Ctrl-C or SIGTERM, every machine ends at its next play; the checkpoint\n"
                             "is written and the report of the plays done comes out, marked as partial (status\n"
                             "130 or 143).\n";

namespace {

// Reads a whole decimal number within low and high, both included. Text left over, as in "12x", is
// refused, and so is a leading sign. value is written only on success, so the caller's number
// stands after a failure.
bool ParseCount(const char* text, long long low, long long high, long long& value)
{
    if (!text || !*text || *text == '-' || *text == '+') return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long parsed = std::strtoll(text, &end, 10);
    if (errno || *end || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

bool ParseEuros(const char* text, double high, double& value)
{
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    double parsed = std::strtod(text, &end);
    // strtod also reads "inf" and "nan". A NaN would pass both range comparisons, as each is false
    // for it, so isfinite has to refuse it.
    if (errno || *end || !std::isfinite(parsed) || parsed < 0.0 || parsed > high) return false;
    value = parsed;
    return true;
}

// One of an option's words, as its index.
template <std::size_t count>
bool ParseWord(const char* text, const char* const (&words)[count], int& index)
{
    // The index found is cast straight to a policy by ReadValue, so the order of the words must be
    // the order of the enum's values. When no word matches, index keeps what it had.
    for (std::size_t i = 0; i < count; ++i)
        if (std::strcmp(text, words[i]) == 0) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

// A checkpoint more often than this would spend the run writing it.
constexpr double minCheckpointSeconds = 1.0;

}  // namespace

const char* SimVersion()
{
    return KAVRIM_VERSION;
}

void PrintSimVersion()
{
    std::printf("kavrim-sim %s\n", SimVersion());
}

// Hands back the status to exit with, so a command can print its reason and return in one
// statement.
int RefuseCommand(const char* command, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", command, why.c_str());
    return refusedStatus;
}

std::string EurosWord(double euros)
{
    // The fewest decimals that read back as the same number.
    char text[64];
    // For 2.5 the first try gives "2", which reads back as 2, and the second gives "2.5", which
    // matches. Whole amounts come out without a point. If 17 decimals do not suffice, the last
    // text stands.
    for (int decimals = 0; decimals <= 17; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, euros);
        if (std::strtod(text, nullptr) == euros) break;
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> DecidingOptions(const SimOptions& o)
{
    // The options that decide what a run gives; threads, shard, output files and checkpoint are
    // left out. The list has the same names in the same order for every SimOptions, which
    // OptionDifference needs. The words are looked up by the enum's value, and those of --upper by
    // the bool. An option added here takes part in the comparison of runs at once.
    return {
        {"--seed", std::to_string(o.seed)},
        {"--plays", std::to_string(o.plays)},
        {"--machines", std::to_string(o.machines)},
        {"--gamble-to", EurosWord(o.gambleTo)},
        {"--hold", holdWords[static_cast<int>(o.hold)]},
        {"--nudge", nudgeWords[static_cast<int>(o.nudge)]},
        {"--upper", upperWords[o.spendBonus]},
        {"--upper-prize", upperPrizeWords[static_cast<int>(o.upperPrize)]},
        {"--ticks", std::to_string(o.ticks)},
        {"--bank", EurosWord(o.bankEuros)},
        {"--budget", EurosWord(o.budgetEuros)},
        {"--session-plays", std::to_string(o.sessionPlays)},
        {"--values", o.valuesFile ? o.valuesFile : "(none)"},
    };
}

std::string OptionDifference(const SimOptions& a, const SimOptions& b)
{
    const auto mine = DecidingOptions(a), theirs = DecidingOptions(b);
    // Compares by position and stops at the first difference. Seeds 2 and 1 give "--seed 2, not
    // 1", with a's value first.
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i].second != theirs[i].second)
            return mine[i].first + " " + mine[i].second + ", not " + theirs[i].second;
    return "";
}

namespace {

// Keeps an unknown name apart from a known one with a bad value, so that ParseSimOptions can take
// the first as an operand and refuse the second.
enum class Value { NotAnOption, Bad, Read };

// The options that make a player.
bool IsPlayerOption(const char* name)
{
    // ParsePlayerOptions accepts these names alone, and PlayerWords shows these alone. A new
    // player option belongs here, in ReadValue and in DecidingOptions; missing from the last, it
    // would not show in a player's name.
    for (const char* option : {"--gamble-to", "--hold", "--nudge", "--upper", "--upper-prize", "--ticks"})
        if (std::strcmp(name, option) == 0) return true;
    return false;
}

// An option that takes a value, read into options.
Value ReadValue(const char* name, const char* value, SimOptions& options)
{
    // Whether the name is known does not depend on the value, which lets ParseSimOptions probe
    // with an empty one. After Bad, the field may already hold a zero or the first word, so
    // options must not be used then.
    auto is = [name](const char* option) { return std::strcmp(name, option) == 0; };
    bool ok = true;
    long long count = 0;
    int word = 0;
    if (is("--seed")) {
        // The limit is the largest 32-bit unsigned number, so the cast to unsigned int below loses
        // nothing.
        ok = ParseCount(value, 0, 4294967295LL, count);
        options.seed = static_cast<unsigned int>(count);
    } else if (is("--plays")) {
        // Whether the machine's 32-bit counters hold the run is judged once the start is
        // known; here only a count that cannot mean anything is refused.
        ok = ParseCount(value, 1, maxPlays, count);
        options.plays = count;
    } else if (is("--machines")) {
        ok = ParseCount(value, 1, maxMachines, count);
        options.machines = count;
    } else if (is("--shard")) {
        // I/N, I counted from 0 as a batch system numbers the tasks of an array.
        const char* slash = std::strchr(value, '/');
        // "2/8" gives index "2" and count 8 and is accepted; "8/8" fails shard < count. Without a
        // slash the index is empty and ok is false before slash + 1 is touched.
        std::string index(value, slash ? slash - value : 0);
        long long shard = 0;
        ok = slash && ParseCount(index.c_str(), 0, maxMachines - 1, shard) &&
             ParseCount(slash + 1, 1, maxMachines, count) && shard < count;
        options.shard = shard;
        options.shards = count;
    } else if (is("--jobs")) {
        ok = ParseCount(value, 1, maxJobs, count);
        options.jobs = static_cast<int>(count);
    } else if (is("--gamble-to")) {
        ok = ParseEuros(value, 1000.0, options.gambleTo);
    } else if (is("--ticks")) {
        ok = ParseCount(value, 0, 1000000, count);
        options.ticks = static_cast<int>(count);
    } else if (is("--bank")) {
        // Kept within what the 32-bit counters hold, with room for the run.
        ok = ParseEuros(value, 40000000.0, options.bankEuros);
    } else if (is("--budget")) {
        // ParseEuros knows only an upper limit, so the least budget is checked once the amount is
        // stored.
        ok = ParseEuros(value, mostBudgetEuros, options.budgetEuros) && options.budgetEuros >= leastBudgetEuros;
    } else if (is("--session-plays")) {
        ok = ParseCount(value, 1, maxPlays, count);
        options.sessionPlays = count;
    } else if (is("--checkpoint-every")) {
        ok = ParseEuros(value, 1e9, options.checkpointSeconds) && options.checkpointSeconds >= minCheckpointSeconds;
    } else if (is("--hold")) {
        ok = ParseWord(value, holdWords, word);
        options.hold = static_cast<HoldPolicy>(word);
    } else if (is("--nudge")) {
        ok = ParseWord(value, nudgeWords, word);
        options.nudge = static_cast<NudgePolicy>(word);
    } else if (is("--upper")) {
        ok = ParseWord(value, upperWords, word);
        // Index 1 of upperWords has to be the word for spending, since DecidingOptions looks the
        // word up with the bool itself.
        options.spendBonus = word == 1;
    } else if (is("--upper-prize")) {
        ok = ParseWord(value, upperPrizeWords, word);
        options.upperPrize = static_cast<UpperPrizePolicy>(word);
    } else {  // the options that name a file or a folder
        // Picks the field that the name stands for, so these options share one rule: the value may
        // not be empty.
        const char** file = is("--values")        ? &options.valuesFile
                            : is("--replay")      ? &options.replayFile
                            : is("--output")      ? &options.outputFile
                            : is("--checkpoint")  ? &options.checkpointFile
                            : is("--json-output") ? &options.jsonOutputFile
                            : is("--csv")         ? &options.csvFolder
                            : is("--report")      ? &options.reportFolder
                            : is("--record")      ? &options.recordFile
                                                  : nullptr;
        if (!file) return Value::NotAnOption;
        // The field keeps the pointer, not a copy, so the text must live as long as the options
        // do. Words from argv last for the whole run.
        ok = *value != '\0';
        *file = value;
    }
    return ok ? Value::Read : Value::Bad;
}

// The options that go together, once all are read; false with the reason in error.
bool OptionsFit(const SimOptions& options, char* error, std::size_t errorSize)
{
    if (options.trace && options.replayFile == nullptr) {
        std::snprintf(error, errorSize, "--trace goes with --replay FILE");
        return false;
    }
    // More shards than machines would leave some shard with nothing to play: 3/8 is refused for a
    // hall of 4. Without --shard, shards is 0 in this test and passes.
    if (options.shards > options.machines) {
        std::snprintf(error, errorSize, "--shard %lld/%lld: a hall of %lld machines has at most %lld shards",
                      options.shard, options.shards, options.machines, options.machines);
        return false;
    }
    // A budget of exactly 0 stands for none given, so comparing a double for equality is sound
    // here.
    if (options.sessionPlays > 0 && options.budgetEuros == 0.0) {
        std::snprintf(error, errorSize, "--session-plays goes with --budget EUROS");
        return false;
    }
    // keepTrails stands for --csv or --report, and ParseSimOptions sets it just before it calls
    // this function.
    if (options.shards > 0 && options.keepTrails) {
        // Every shard would write into the same folder.
        std::snprintf(error, errorSize, "--%s goes with the whole hall, not with --shard",
                      options.csvFolder ? "csv" : "report");
        return false;
    }
    // The message names one conflict, picked in the order of the condition, so a test added here
    // needs its own name in the choice below.
    if (options.recordFile && (options.machines > 1 || options.shards > 0 || options.checkpointFile)) {
        // A session is one machine's, played from its start to its end in one go.
        std::snprintf(error, errorSize, "--record keeps the plays of one machine in one run: not with %s",
                      options.machines > 1 ? "--machines"
                      : options.shards > 0 ? "--shard"
                                           : "--checkpoint");
        return false;
    }
    return true;
}

}  // namespace

// Returns false at the first fault, with the reason in error. --help and --version return true at
// once, with the rest unread and the combination unjudged, so the caller must look at those flags
// before it uses options. The options are not reset: what the caller put there stays unless named,
// and the last of a repeated option wins. With operands, words that are not options are collected
// there; without it they are refused.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, bool& help, bool& version, char* error,
                     std::size_t errorSize, std::vector<std::string>* operands)
{
    help = false;
    version = false;
    const char* playOption = nullptr;  // the first option that plays rather than replays
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        auto is = [name](const char* option) { return std::strcmp(name, option) == 0; };
        if (is("--help") || is("-h")) {
            help = true;
            return true;
        }
        if (is("--version") || is("-v")) {
            version = true;
            return true;
        }
        if (is("--trace")) {
            options.trace = true;
            continue;
        }
        // The place of this line decides what goes with --replay: options handled above it are
        // allowed, and whatever gets here, even an operand, counts as playing.
        if (!is("--replay") && playOption == nullptr) playOption = name;
        if (is("--json")) {
            options.json = true;
            continue;
        }
        if (is("--progress")) {
            options.progress = 1;
            continue;
        }
        if (is("--no-progress")) {
            options.progress = 0;
            continue;
        }
        // Asks whether the name is known before a value is taken. The empty value is Bad for a
        // known option, and what it writes lands in scratch. So an unknown last word is reported
        // as unknown and not as lacking a value, and an operand does not swallow the word after
        // it.
        SimOptions scratch;
        if (ReadValue(name, "", scratch) == Value::NotAnOption && operands) {
            operands->push_back(name);
            continue;
        }
        if (ReadValue(name, "", scratch) == Value::NotAnOption) {
            std::snprintf(error, errorSize, "unknown option '%s' (see --help)", name);
            return false;
        }
        if (i + 1 >= argc) {
            std::snprintf(error, errorSize, "option %s needs a value", name);
            return false;
        }
        // The next word is the value whatever it looks like: "--output --json" names a file
        // "--json", and "--seed --json" is refused as a bad value.
        const char* value = argv[++i];
        if (ReadValue(name, value, options) != Value::Read) {
            std::snprintf(error, errorSize, "bad value '%s' for %s (see --help)", value, name);
            return false;
        }
    }
    // Judged after the loop, so the order of the words on the command line does not matter.
    if (options.replayFile != nullptr && playOption != nullptr) {
        std::snprintf(error, errorSize, "--replay takes no other option but --trace, not %s", playOption);
        return false;
    }
    // Must come before OptionsFit, which reads keepTrails to refuse these folders together with
    // --shard.
    options.keepTrails = options.csvFolder != nullptr || options.reportFolder != nullptr;
    return OptionsFit(options, error, errorSize);
}

// Reads a player's options out of one string. The words live only in this function, which works
// because the player's options hold numbers and enums; a file option let through by IsPlayerOption
// would leave a dangling pointer behind. Options read before a fault stay set, so options should
// not be used after false.
bool ParsePlayerOptions(const std::string& words, SimOptions& options, std::string& error)
{
    std::vector<std::string> split;
    for (std::size_t at = words.find_first_not_of(" \t"); at != std::string::npos;
         at = words.find_first_not_of(" \t", at)) {
        // Runs of blanks count as one, so "--hold   none" gives two words. For the last word end
        // is npos, and the search from there finds nothing and ends the loop.
        const std::size_t end = words.find_first_of(" \t", at);
        split.push_back(words.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    for (std::size_t i = 0; i < split.size(); ++i) {
        const char* name = split[i].c_str();
        if (!IsPlayerOption(name)) {
            error = "'" + split[i] + "' is not an option of a player (--gamble-to, --hold, --nudge, --upper, " +
                    "--upper-prize, --ticks)";
            return false;
        }
        if (i + 1 >= split.size()) {
            error = "option " + split[i] + " needs a value";
            return false;
        }
        const std::string& value = split[++i];
        if (ReadValue(name, value.c_str(), options) != Value::Read) {
            // i already stands on the value, so the option's name is the word before it.
            error = "bad value '" + value + "' for " + split[i - 1];
            return false;
        }
    }
    return true;
}

// Gives only what differs from a default SimOptions, in the order of DecidingOptions. A player who
// differs just by gambling up to 20 euros is "--gamble-to 20". ParsePlayerOptions can read the
// words back, and EurosWord writes amounts so that they return as the same number.
std::string PlayerWords(const SimOptions& options)
{
    const SimOptions plain;
    std::string words;
    for (const auto& [name, value] : DecidingOptions(options)) {
        if (!IsPlayerOption(name.c_str())) continue;
        bool differs = false;
        // Found by name and compared as text, so an amount counts as changed only when its written
        // form differs.
        for (const auto& [plainName, plainValue] : DecidingOptions(plain))
            if (plainName == name) differs = plainValue != value;
        if (differs) words += (words.empty() ? "" : " ") + name + " " + value;
    }
    return words;
}

std::string PlayerName(const SimOptions& options)
{
    const std::string words = PlayerWords(options);
    // A player with no option changed has no words, and an empty name would not show in a report.
    // Players with the same options share a name.
    return words.empty() ? "default" : words;
}
