// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Session.h"

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"

// Turns a machine into the data a session starts from and feeds inputs back into a game. HeaderOf
// captures the starting state, DeliverInput passes on one event and leaves its ticks to the
// caller, and Of takes the counters to compare afterwards. Their order here must match the
// struct's declaration: all six are int, so a swap would still compile.
SessionCounters SessionCounters::Of(const CMachine& m)
{
    return {m.totalPlays, m.paidUnits, m.potUnits, m.bankUnits, m.bonus, m.megapot};
}

SessionHeader HeaderOf(const CMachine& machine, unsigned int seed, int reelSpeed)
{
    SessionHeader header;
    header.program = ProgramVersion();
    header.seed = seed;
    header.reelSpeed = reelSpeed;
    // Computing the check value writes to the machine, so it is done on a copy, which the pointers
    // in fields then refer to.
    CMachine saved = machine;
    saved.ComputeCheckValue();
    int* fields[valuesCount];
    ListValueFields(saved, fields);
    for (int i = 0; i < valuesCount; ++i) header.values[i] = *fields[i];
    return header;
}

void DeliverInput(CKavrimGame& game, int& reelSpeed, const SessionEvent& event)
{
    switch (event.input) {
    case SessionInput::Play: game.OnPlay(); break;
    case SessionInput::Collect: game.OnCollect(); break;
    case SessionInput::Reel1: game.OnReelButton(1); break;
    case SessionInput::Reel2: game.OnReelButton(2); break;
    case SessionInput::Reel3: game.OnReelButton(3); break;
    case SessionInput::Upper: game.OnUpperButton(); break;
    case SessionInput::Speed: reelSpeed = event.speed; break;
    }
}

const char* InputWord(SessionInput input)
{
    switch (input) {
    case SessionInput::Play: return "play";
    case SessionInput::Collect: return "collect";
    case SessionInput::Reel1: return "reel 1";
    case SessionInput::Reel2: return "reel 2";
    case SessionInput::Reel3: return "reel 3";
    case SessionInput::Upper: return "upper";
    case SessionInput::Speed: return "speed";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

const char* ProgramVersion()
{
    return KAVRIM_VERSION;
}
