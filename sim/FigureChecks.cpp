// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/FigureChecks.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Tests whether a run's figures could have come from real play, and words the first contradiction
// it finds; an empty string means none was found. ImpossibleFigure first holds every visited
// figure to its bounds and only then compares totals with their parts, because the sums rely on
// those bounds not to overflow. The blocks of plays are checked against the number of plays, more
// loosely while the run is unfinished. CounterFault does the same for a machine's own counters,
// working from where they started and how many plays were made.
std::string Number(long long value)
{
    return std::to_string(value);
}

// Beyond what a machine's 32-bit counters let it play and pay, many times over, yet added
// up over a hall of the most machines far within 64 bits: no sum of figures overflows.
constexpr long long figureCeiling = 10000000000000LL;

// The first figure below zero or beyond the ceiling, by its name ("drawn_by_symbol[3]",
// "cycles.passing").
class CBoundsFinder {
public:
    // Holds a reference to the caller's string, so a finder can be passed as a temporary and its
    // finding still reaches the caller. The string must outlive the finder and start empty, since
    // a text already there is taken as the first fault.
    CBoundsFinder(std::string& found, std::string prefix = "") : found(found), prefix(std::move(prefix)) {}

    void operator()(const char* name, long long value) { Check(prefix + name, value); }
    void operator()(const char* name, double value)
    {
        // Doubles have no ceiling here, only the lower bound, and test for an earlier fault
        // themselves as they do not go through Check.
        if (value < 0.0 && found.empty()) found = prefix + name + " " + std::to_string(value) + " cannot be below zero";
    }
    template <std::size_t count>
    void operator()(const char* name, const long long (&values)[count])
    {
        for (std::size_t i = 0; i < count; ++i) Check(prefix + name + "[" + std::to_string(i) + "]", values[i]);
    }
    void operator()(const char* name, const std::vector<long long>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) Check(prefix + name + "[" + std::to_string(i) + "]", values[i]);
    }
    void operator()(const char* name, const CCounts& counts)
    {
        // Both halves of an entry are checked: the value counted and how many times it came up.
        for (const auto& [value, times] : counts.Values()) {
            Check(prefix + name + " value", value);
            Check(prefix + name + " count of " + std::to_string(value), times);
        }
    }
    void operator()(const char* name, const CBlockReturns& blocks)
    {
        // The nested finder shares the same string, so a fault found inside the blocks also
        // silences every later check.
        CBlockReturns::VisitJudged(blocks, CBoundsFinder(found, prefix + name + "."));
    }

private:
    void Check(const std::string& name, long long value)
    {
        // The visit cannot be stopped early, so later figures still arrive here; this keeps the
        // first fault from being overwritten.
        if (!found.empty()) return;
        if (value < 0) found = name + " " + std::to_string(value) + " cannot be below zero";
        // A value cannot be below zero and above the ceiling, so this never replaces the text set
        // just before.
        if (value > figureCeiling) found = name + " " + std::to_string(value) + " is more than any machine counts";
    }

    std::string& found;
    std::string prefix;
};

// Rounded down, also below zero: the fifth stakes among counts that began below zero.
long long Fifths(long long count)
{
    // Integer division cuts towards zero, which would make -3 / 5 equal 0. Adding 4 before
    // dividing rounds down instead: -3 gives -1, -5 gives -1 and -6 gives -2.
    return count >= 0 ? count / 5 : -((-count + 4) / 5);
}

// The array is taken by reference, so its length comes from its type and a longer table is summed
// whole. It does not watch for overflow: call it only on values already within the ceiling.
template <std::size_t count>
long long Sum(const long long (&values)[count])
{
    long long sum = 0;
    for (long long value : values) sum += value;
    return sum;
}

// "total T is not a + b (S)" when the parts do not add up.
std::string Parts(const char* total, long long totalValue, const char* parts, long long sum)
{
    if (totalValue == sum) return "";
    // For 10 plays made of 6 and 3 this reads 'plays 10 is not base_plays + upper_plays (9)'.
    return std::string(total) + " " + Number(totalValue) + " is not " + parts + " (" + Number(sum) + ")";
}

std::string AtMost(const char* part, long long partValue, const char* whole, long long wholeValue)
{
    // Equal is allowed: a part may be the whole.
    if (partValue <= wholeValue) return "";
    return std::string(part) + " " + Number(partValue) + " is more than " + whole + " (" + Number(wholeValue) + ")";
}

// The blocks a run of `plays` has judged: every full one once finished, all but the one
// under way before.
std::string Blocks(const char* name, const CBlockReturns& b, long long plays, bool finished)
{
    const std::string blocks = std::string(name) + ".blocks";
    if (b.passing > b.blocks)
        return std::string(name) + ".passing " + Number(b.passing) + " is more than " + blocks + " (" +
               Number(b.blocks) + ")";
    // The remainder is the block under way: 45,000 plays in blocks of 20,000 make 2 full ones.
    const long long full = plays / b.blockPlays;
    // An unfinished run may be one block behind, as a block can be full but not judged yet: at
    // 40,000 plays both 1 and 2 pass, while a finished run must have 2.
    if (finished ? b.blocks != full : (b.blocks != full && b.blocks + 1 != full))
        return blocks + " " + Number(b.blocks) + " is not the " + Number(full) + " full blocks of " + Number(plays) +
               " paid plays";
    // The tenths are compared only where the distribution is kept; elsewhere their total says
    // nothing about the blocks.
    if (b.distribution && b.tenths.Total() != b.blocks)
        return std::string(name) + ".tenths holds " + Number(b.tenths.Total()) + " blocks, not " + blocks + " (" +
               Number(b.blocks) + ")";
    // An empty trail is accepted with any number of blocks, since a run need not keep one. A trail
    // that is there must have an entry for each block.
    if (!b.trail.empty() && static_cast<long long>(b.trail.size()) != b.blocks)
        return std::string(name) + ".trail holds " + Number(static_cast<long long>(b.trail.size())) + " blocks, not " +
               blocks + " (" + Number(b.blocks) + ")";
    if (finished) return "";
    // The block under way holds at most a block's plays, and what they were paid.
    std::string fault;
    CBlockReturns::VisitUnderWay(b, [&](const char* part, long long value) {
        // A full block's plays are still allowed, in line with the unjudged last block accepted
        // above.
        const long long most = std::string_view(part) == "current_plays" ? b.blockPlays : figureCeiling;
        if (fault.empty() && (value < 0 || value > most))
            fault = std::string(name) + "." + part + " " + Number(value) + " cannot be";
    });
    return fault;
}

}  // namespace

std::string ImpossibleFigure(const CSimStats& s, bool finished)
{
    std::string fault;
    // Must stay ahead of the comparisons below, whose additions are only sure to fit in 64 bits
    // once each figure has passed.
    CSimStats::VisitFigures(s, CBoundsFinder(fault));
    if (!fault.empty()) return fault;
    // Every count is within its bounds: none of these sums overflows.
    for (const std::string& next : {
             // All the texts are built before the loop looks at the first, so every comparison
             // runs even when an early one fails. The order of the list decides which fault is
             // reported when there are several.
             Parts("plays", s.plays, "base_plays + upper_plays", s.basePlays + s.upperPlays),
             Parts("paid_cents", s.paidCents, "paid_base_cents + paid_upper_cents", s.paidBaseCents + s.paidUpperCents),
             Parts("prize_draws", s.prizeDraws, "the draws of drawn_by_symbol and draws_not_affordable",
                   Sum(s.drawnBySymbol) + s.drawsNotAffordable),
             Parts("wins", s.wins, "wins_direct + wins_held + wins_nudged", s.winsDirect + s.winsHeld + s.winsNudged),
             Parts("wins", s.wins, "the wins of wins_by_symbol", Sum(s.winsBySymbol)),
             Parts("gambles", s.gambles, "gambles_won + gambles_lost", s.gamblesWon + s.gamblesLost),
             Parts("bonus_spent", s.bonusSpent, "upper_plays", s.upperPlays),
             AtMost("prize_draws", s.prizeDraws, "base_plays", s.basePlays),
             AtMost("nudge_puzzles", s.nudgePuzzles, "prize_draws", s.prizeDraws),
             AtMost("nudge_puzzles_solved", s.nudgePuzzlesSolved, "nudge_puzzles", s.nudgePuzzles),
             AtMost("held_plays", s.heldPlays, "holds_offered", s.holdsOffered),
             AtMost("holds_offered_again", s.holdsOfferedAgain, "held_plays", s.heldPlays),
             AtMost("prizes_collected_at_once", s.prizesCollectedAtOnce, "prizes_collected", s.prizesCollected),
             AtMost("upper_passes", s.upperPasses, "upper_plays", s.upperPlays),
             AtMost("megapots_from_hunt", s.megapotsFromHunt, "megapots", s.megapots),
             AtMost("pots_won", s.potsWon, "megapots", s.megapots),
             AtMost("pot_cents", s.potCents, "megapot_cents", s.megapotCents),
             AtMost("largest_pot_eur in cents", s.largestPot * 100, "pot_cents", s.potCents),
             AtMost("largest_pot_play", s.largestPotPlay, "plays", s.plays),
             // Every play is judged once the run is finished; before, the plays that paid
             // nothing are not counted yet.
             finished ? Parts("plays", s.plays, "the plays of plays_by_win", Sum(s.playWins.playsByRange))
                      : AtMost("the plays of plays_by_win", Sum(s.playWins.playsByRange), "plays", s.plays),
             finished ? Parts("paid_cents", s.paidCents, "the cents of cents_by_win", Sum(s.playWins.centsByRange))
                      : AtMost("the cents of cents_by_win", Sum(s.playWins.centsByRange), "paid_cents", s.paidCents),
             AtMost("largest_win_cents", s.playWins.largestCents, "paid_cents", s.paidCents),
             AtMost("largest_win_play", s.playWins.largestPlay, "plays", s.plays),
             Parts("players", s.sessions.players, "the players of player_lengths", s.sessions.lengths.Total()),
             AtMost("players_doubled", s.sessions.doubled, "players", s.sessions.players),
             AtMost("players_at_limit", s.sessions.atLimit, "players", s.sessions.players),
             AtMost("players_reached[0]", s.sessions.reached[0], "players", s.sessions.players),
             AtMost("players_reached[1]", s.sessions.reached[1], "players_reached[0]", s.sessions.reached[0]),
             AtMost("players_ahead[0]", s.sessions.ahead[0], "players_reached[0]", s.sessions.reached[0]),
             AtMost("players_ahead[1]", s.sessions.ahead[1], "players_reached[1]", s.sessions.reached[1]),
             Blocks("batches", s.batches, s.plays, finished),
             Blocks("series", s.series, s.plays, finished),
             Blocks("cycles", s.cycles, s.plays, finished),
         })
        if (!next.empty()) return next;
    return "";
}

// The checks build on each other: once the end's total is known to be the start's plus the plays,
// the pot can be worked out from the two totals alone.
std::string CounterFault(const MachineCounters& start, const MachineCounters& end, long long plays)
{
    // The leading 0LL makes the whole sum 64 bits wide; added as 32-bit counters, the three could
    // overflow before being compared.
    const long long total = end.totalPlays, added = 0LL + end.bankUnits + end.potUnits + end.paidUnits;
    if (total != added)
        return "totalPlays " + Number(total) + " is not bankUnits + potUnits + paidUnits (" + Number(added) + ")";
    if (total - start.totalPlays != plays)
        return "totalPlays " + Number(total) + " is not the start's " + Number(start.totalPlays) + " and the " +
               Number(plays) + " paid plays played";
    // Every fifth stake, counted by totalPlays, goes to the pot.
    const long long pot = start.potUnits + Fifths(total) - Fifths(start.totalPlays);
    // Fifths are taken of the running totals, not of the plays made: from 3 to 15 is 12 plays but
    // passes 5, 10 and 15, so the pot gains 3, where 12 / 5 would give 2. From -3 to 2 it gains 0
    // - (-1) = 1.
    if (end.potUnits != pot)
        return "potUnits " + Number(end.potUnits) + " is not one in five of the plays (" + Number(pot) + ")";
    // Bonus and megapot take no part in the sums above, so a negative one has to be caught on its
    // own.
    if (end.bonus < 0) return "bonus " + Number(end.bonus) + " cannot be below zero";
    if (end.megapot < 0) return "megapot " + Number(end.megapot) + " cannot be below zero";
    return "";
}
