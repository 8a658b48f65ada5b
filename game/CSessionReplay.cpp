// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CSessionReplay.h"

#include <cstdio>

#include "game/CKavrimGame.h"
#include "game/CSilentPresentation.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"

namespace {

// The counters that differ between two sets, by name: "bankUnits 1363 against 1364".
std::string Differences(const SessionCounters& a, const SessionCounters& b, const char* against)
{
    const struct {
        const char* name;
        int SessionCounters::*field;
    } counters[] = {{"totalPlays", &SessionCounters::totalPlays}, {"paidUnits", &SessionCounters::paidUnits},
                    {"potUnits", &SessionCounters::potUnits},     {"bankUnits", &SessionCounters::bankUnits},
                    {"bonus", &SessionCounters::bonus},           {"megapot", &SessionCounters::megapot}};
    std::string text;
    for (const auto& counter : counters) {
        if (a.*counter.field == b.*counter.field) continue;
        if (!text.empty()) text += ", ";
        text += std::string(counter.name) + " " + std::to_string(a.*counter.field) + against +
                std::to_string(b.*counter.field);
    }
    return text;
}

}  // namespace

CSessionReplay::CSessionReplay(std::FILE* file, CKavrimGame& game, CMachine& machine, int& reelSpeed)
    : reader(file), game(&game), machine(machine), reelSpeed(reelSpeed)
{}

// Loads the recorded values into the machine, seeds the random source and reads the first input. A
// session with a header and no input still returns true, with the state Ended.
bool CSessionReplay::Begin()
{
    if (!reader.ReadHeader(header)) {
        state = State::Unreadable;
        why = reader.Error();
        return false;
    }
    int* fields[valuesCount];
    ListValueFields(machine, fields);
    for (int i = 0; i < valuesCount; ++i) *fields[i] = header.values[i];
    // Taken after the values are loaded, as Plays counts from the recorded start.
    startPlays = machine.totalPlays;
    SeedRoll(header.seed);
    reelSpeed = header.reelSpeed;
    ReadNext();
    return state != State::Unreadable;
}

long long CSessionReplay::Plays() const
{
    return static_cast<long long>(machine.totalPlays) - startPlays;
}

void CSessionReplay::ReadNext()
{
    SessionCounters counters;
    const CSessionReader::Item item = reader.Next(event, counters);
    eventLine = reader.Line();
    if (item == CSessionReader::Item::End) {
        state = State::Ended;
    } else if (item != CSessionReader::Item::Input) {
        // The reader lets counters follow an input only, and Press reads those.
        state = State::Unreadable;
        why = reader.Error();
    }
}

void CSessionReplay::Diverge(long long play, long long line, const std::string& what)
{
    state = State::Diverged;
    divergedPlay = play;
    divergedLine = line;
    why = "play " + std::to_string(play) + ", line " + std::to_string(line) + ": " + what;
}

void CSessionReplay::Tick(bool timerRuns)
{
    if (TicksDue() <= 0) return;
    // With the timer stopped the remaining ticks could not run down, and the press after them
    // would never come.
    if (!timerRuns) {
        Diverge(recordedPlays, eventLine,
                "the recording's game timer ticks " + std::to_string(event.ticks) +
                    " more times where the replay's stands still");
        return;
    }
    --event.ticks;
    game->OnTimer();
}

void CSessionReplay::Press()
{
    if (state != State::Replaying || event.ticks > 0) return;
    // Begin set this speed already; it is set again because whoever shares reelSpeed may have
    // changed it before the first press.
    if (first) {
        reelSpeed = header.reelSpeed;
        first = false;
    }
    lastInput = event.input;
    // Kept because the next read moves eventLine on.
    const long long inputLine = eventLine;
    const SessionCounters before = SessionCounters::Of(machine);
    DeliverInput(*game, reelSpeed, event);
    const SessionCounters after = SessionCounters::Of(machine);

    SessionCounters recorded;
    // The recorder writes counters only after a press that changed them, so counters read here
    // must equal the machine's, and their absence means nothing may have changed. An input read
    // here is already the next event, while counters leave event alone and need a further
    // ReadNext.
    const CSessionReader::Item item = reader.Next(event, recorded);
    eventLine = reader.Line();
    checked = item == CSessionReader::Item::Checkpoint;
    if (checked) {
        checkedLine = eventLine;
        // The play's number within the session: 512 recorded after a start at 500 is play 12.
        const long long play = static_cast<long long>(recorded.totalPlays) - startPlays;
        if (recorded != after) {
            Diverge(play, eventLine, Differences(after, recorded, " where the recording has "));
            return;
        }
        recordedPlays = play;
        ++checkpoints;
        ReadNext();
        return;
    }
    if (item == CSessionReader::Item::Error) {
        state = State::Unreadable;
        why = reader.Error();
        return;
    }
    if (after != before) {
        Diverge(recordedPlays, inputLine,
                "the counters changed where the recording's did not: " + Differences(before, after, " to "));
        return;
    }
    if (item == CSessionReader::Item::End) state = State::Ended;
}

// Runs one tick while ticks are due and otherwise turns to the press; true tells the caller that
// it was the press's turn.
bool CSessionReplay::Step(bool timerRuns)
{
    if (TicksDue() > 0) {
        Tick(timerRuns);
        return false;
    }
    Press();
    return true;
}

// Replays with an unseen game until the given number of plays is reached and the machine is idle,
// so the shown game does not take over in the middle of a prize or feature. It stops sooner if the
// replay ends, diverges or cannot be read. The result tells the caller whether the game timer is
// running at that point.
bool CSessionReplay::PassUnseen(long long plays, bool timerRuns)
{
    // The game that shows nothing tells the machine so; the shown game is told again after.
    const bool messageShown = machine.messageShown;
    CSilentPresentation unseen;
    CKavrimGame unseenGame(machine, reelSpeed, unseen, DisplaySet{});
    // A timer that already runs is carried over, or the ticks still due would be taken for a
    // divergence.
    if (timerRuns) unseen.StartTimer(0);
    CKavrimGame* const shown = game;
    // Tick and Press reach the game through this pointer, so it must be put back before unseenGame
    // goes out of scope.
    game = &unseenGame;
    const auto idle = [this]() { return machine.baseState == BaseIdle && machine.upperState == UpperIdle; };
    while (state == State::Replaying && (Plays() < plays || !idle())) Step(unseen.timerRunning);
    game = shown;
    machine.messageShown = messageShown;
    return unseen.timerRunning;
}
