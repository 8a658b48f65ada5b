// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/PlayerReport.h"

#include <cmath>

#include "game/Pacing.h"
#include "sim/Report.h"

namespace {

// The window's start-up spin picks speed 0 wherever a full spin takes under four seconds.
constexpr int startUpSpeed = 0;

// Paid plays times the seconds of one: at 3 seconds a play, 100 plays would be 5 minutes.
double Minutes(long long plays)
{
    return static_cast<double>(plays) * SecondsPerPlay() / 60.0;
}

// The share of players ahead after a check's plays; NAN where the limit ends every session
// before it.
double AheadShare(const SimOptions& o, const CPlayerSessions& p, int check)
{
    // With a limit of 500 plays a check at 1,000 gives NAN; a limit of exactly 1,000 still reaches
    // it, and 0 means no limit. The share is of all players, those who stopped before the check
    // included.
    if (o.sessionPlays > 0 && o.sessionPlays < CPlayerSessions::checkedPlays[check]) return NAN;
    return Percent(p.ahead[check], p.players);
}

struct Lasting {
    long long quartiles[3];
};

Lasting LastingOf(const CPlayerSessions& p)
{
    // In the order lower quartile, median, upper quartile; both reports take the median from index
    // 1.
    return {{p.lengths.ValueAt(0.25), p.lengths.ValueAt(0.5), p.lengths.ValueAt(0.75)}};
}

}  // namespace

double SecondsPerPlay()
{
    return FullSpinSeconds(startUpSpeed);
}

// Walks the table of session lengths once, adding up the players who have stopped. Four players
// lasting 10, 10, 30 and 50 plays give the points (0, 1.0), (10, 0.5), (30, 0.25) and (50, 0.0).
// The points come out in the order of Values(), so the curve falls from left to right only if that
// order is by rising plays.
std::vector<BudgetPoint> BudgetCurve(const CPlayerSessions& p)
{
    std::vector<BudgetPoint> curve;
    const long long players = p.players;
    // An empty curve rather than a division by zero below.
    if (players == 0) return curve;
    curve.push_back({0, 1.0});
    long long left = 0;
    for (const auto& [plays, count] : p.lengths.Values()) {
        left += count;
        curve.push_back({plays, static_cast<double>(players - left) / static_cast<double>(players)});
    }
    return curve;
}

void PrintPlayerFigures(std::FILE* out, const SimOptions& o, const CSimStats& s)
{
    if (o.budgetEuros <= 0.0) return;
    const CPlayerSessions& p = s.sessions;
    std::fprintf(out, "\nPlayers, each with %.2f EUR, until it no longer pays a stake", o.budgetEuros);
    if (o.sessionPlays > 0) std::fprintf(out, " or for %lld plays", o.sessionPlays);
    std::fprintf(out, "\n");
    std::fprintf(out, "  %-18s %10lld     one after the other; the one at the machine at the end is left out\n",
                 "players", p.players);
    // With no finished session there are no quartiles or shares to show, so the text ends after
    // the count. The JSON report goes on and keeps its keys.
    if (p.players == 0) return;
    const Lasting l = LastingOf(p);
    std::fprintf(out,
                 "  %-18s %10lld     plays, the median (%.1f minutes); quartiles %lld .. %lld (%.1f .. %.1f minutes)\n",
                 "budget lasts", l.quartiles[1], Minutes(l.quartiles[1]), l.quartiles[0], l.quartiles[2],
                 Minutes(l.quartiles[0]), Minutes(l.quartiles[2]));
    for (int c = 0; c < CPlayerSessions::checks; ++c) {
        const double ahead = AheadShare(o, p, c);
        // Room enough: "ahead after " takes 12 characters, a long long at most 20, and the closing
        // null one.
        char title[40];
        std::snprintf(title, sizeof title, "ahead after %lld", CPlayerSessions::checkedPlays[c]);
        if (std::isnan(ahead))
            std::fprintf(out, "  %-18s %10s     no player plays that long\n", title, "-");
        else
            std::fprintf(out, "  %-18s %10.2f %%   of all players (%.2f %% played that long)\n", title, ahead,
                         Percent(p.reached[c], p.players));
    }
    std::fprintf(out, "  %-18s %10.2f %%   had twice the budget at some play\n", "ever doubled",
                 Percent(p.doubled, p.players));
    // Without a limit nobody can be stopped by it, so the line is left out.
    if (o.sessionPlays > 0)
        std::fprintf(out, "  %-18s %10.2f %%   with money left after %lld plays\n", "left at the limit",
                     Percent(p.atLimit, p.players), o.sessionPlays);
    std::fprintf(out, "  (minutes at the machine's pace: a full spin, %.2f s, a paid play)\n", SecondsPerPlay());
}

void AddJsonPlayerFigures(Json& r, const SimOptions& o, const CSimStats& s)
{
    if (o.budgetEuros <= 0.0) return;
    const CPlayerSessions& p = s.sessions;
    // Asked for even when there are no players, so ValueAt has to give an answer for an empty
    // table.
    const Lasting l = LastingOf(p);
    // The limit is written as null when there is none, so that 0 is not read as a session of no
    // plays. Minutes and money are rounded to 2 decimals, the pace to 4.
    Json players = {{"budget_eur", Rounded(o.budgetEuros, 2)},
                    {"session_plays", o.sessionPlays > 0 ? Json(o.sessionPlays) : Json(nullptr)},
                    {"players", p.players},
                    {"seconds_per_play", Rounded(SecondsPerPlay(), 4)},
                    {"lasts_plays", {l.quartiles[0], l.quartiles[1], l.quartiles[2]}},
                    {"lasts_minutes",
                     {Rounded(Minutes(l.quartiles[0]), 2), Rounded(Minutes(l.quartiles[1]), 2),
                      Rounded(Minutes(l.quartiles[2]), 2)}}};
    for (int c = 0; c < CPlayerSessions::checks; ++c) {
        const double ahead = AheadShare(o, p, c);
        // The key carries the number of plays, as in ahead_after_100_percent. JSON has no NaN, so
        // a check beyond the limit becomes null.
        players["ahead_after_" + std::to_string(CPlayerSessions::checkedPlays[c]) + "_percent"] =
            std::isnan(ahead) ? Json(nullptr) : Json(Rounded(ahead, 4));
    }
    players["doubled_percent"] = Rounded(Percent(p.doubled, p.players), 4);
    players["left_at_limit"] = p.atLimit;
    Json lengths = Json::array();
    // Pairs of a number of plays and the players who stopped there, the same table the curve and
    // the quartiles are taken from.
    for (const auto& [plays, count] : p.lengths.Values()) lengths.push_back({plays, count});
    players["lengths"] = lengths;
    r["players"] = players;
}
