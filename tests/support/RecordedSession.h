// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game with no window whose every input goes through a session recorder, and a player
// who presses its way through both games: holds, nudges, gambles, collects, the upper game
// with its held prizes, megapots and features, ticks while the timer runs, and a change of
// the reel speed now and then. It makes session files for the tests to replay.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "game/CSessionRecorder.h"
#include "game/CSessionReplay.h"
#include "game/CSilentPresentation.h"
#include "game/Pacing.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"

struct RecordedGame {
    CMachine machine;
    int reelSpeed = 0;
    CSilentPresentation silent;
    CKavrimGame game{machine, reelSpeed, silent, DisplaySet{}};
    CSessionRecorder recorder{game, machine, reelSpeed};
    long long steps = 0;

    // Opens like the window: the start-up tick, then the random source seeded.
    RecordedGame(const CMachine& start, unsigned int seed, std::unique_ptr<CSessionWriter> writer) : machine(start)
    {
        recorder.RecordInto(std::move(writer));
        silent.StartTimer(startupSpinDelayMs);
        recorder.Tick();
        SeedRoll(seed);
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count && silent.timerRunning; ++i) recorder.Tick();
    }

    // One turn of the player: a press or two, ticks where the timer runs.
    void Step()
    {
        const CMachine& m = machine;
        const long long turn = steps++;
        if (turn % 97 == 50) reelSpeed = static_cast<int>(turn / 97 % 5);  // "Velocidad"
        if (m.upperState == UpperPrizeHeld) {
            recorder.Press(turn % 3 == 0 ? SessionInput::Collect : SessionInput::Upper);
        } else if (m.upperState != UpperIdle) {
            Ticks(static_cast<int>(turn % 4));
            recorder.Press(SessionInput::Upper);
        } else if (m.baseState == BaseHoldsOffered) {
            recorder.Press(turn % 2 ? SessionInput::Reel1 : SessionInput::Reel3);
            recorder.Press(SessionInput::Reel2);
            recorder.Press(SessionInput::Play);
        } else if (m.baseState == BaseNudgesOffered) {
            recorder.Press(SessionInput::Reel2);
            if (m.baseState == BaseNudgesOffered) recorder.Press(SessionInput::Play);
        } else if (m.baseState != BaseIdle) {
            Ticks(2);
            recorder.Press(turn % 2 ? SessionInput::Play : SessionInput::Collect);
        } else {
            recorder.Press(m.bonus > 0 && turn % 3 == 0 ? SessionInput::Upper : SessionInput::Play);
        }
    }

    // Plays until `plays` more paid plays have been made, and ends with the machine idle.
    void Play(long long plays)
    {
        const long long until = machine.totalPlays + plays;
        while (machine.totalPlays < until) Step();
        while (machine.baseState != BaseIdle || machine.upperState != UpperIdle) {
            const int base = machine.baseState, upper = machine.upperState;
            if (upper != UpperIdle && upper != UpperPrizeHeld) {
                Ticks(1);
                recorder.Press(SessionInput::Upper);
            } else if (upper == UpperPrizeHeld || base == BasePrizeShowing || base == BasePrizeRaised) {
                recorder.Press(SessionInput::Collect);
            } else {
                recorder.Press(SessionInput::Play);  // a held play, or the end of the nudges
            }
        }
    }
};

// A machine with 500 euros in the bank: prizes, holds, nudges and the upper game's
// features all come in a few hundred plays.
inline CMachine RichMachine()
{
    CMachine m;
    m.totalPlays = 3125;
    m.bankUnits = 2500;
    m.potUnits = 625;
    m.bonus = 20;
    m.megapot = 12;
    m.ComputeCheckValue();
    return m;
}

// Records `plays` paid plays from start with seed into path; the machine at the end in
// *end when asked.
inline bool RecordSession(const std::string& path, const CMachine& start, unsigned int seed, long long plays,
                          CMachine* end = nullptr)
{
    auto writer = std::make_unique<CSessionWriter>();
    if (!writer->Open(path.c_str())) return false;
    RecordedGame recorded(start, seed, std::move(writer));
    recorded.Play(plays);
    const bool written = recorded.recorder.Failure().empty();
    recorded.recorder.RecordInto(nullptr);
    if (end) *end = recorded.machine;
    return written;
}

// A session file replayed with no window, as kavrim-sim replays it: to its end, or until
// `until` holds.
struct ReplayedSession {
    using Until = std::function<bool(const CSessionReplay& replay, const CMachine& machine)>;

    CMachine machine;
    int reelSpeed = 0;
    CSilentPresentation silent;
    CKavrimGame game{machine, reelSpeed, silent, DisplaySet{}};
    std::FILE* file;
    CSessionReplay replay;

    explicit ReplayedSession(const std::string& path, const Until& until = nullptr)
        : file(std::fopen(path.c_str(), "rb")), replay(file, game, machine, reelSpeed)
    {
        if (file == nullptr || !replay.Begin()) return;
        silent.StartTimer(startupSpinDelayMs);
        ReplayUntil(until);
    }
    // Replays on until `until` holds, or to the end.
    void ReplayUntil(const Until& until)
    {
        while (replay.Now() == CSessionReplay::State::Replaying && !(until && until(replay, machine)))
            replay.Step(silent.timerRunning);
    }
    // An `until` that holds at once: the session begun, nothing replayed yet.
    static bool AtOnce(const CSessionReplay&, const CMachine&) { return true; }
    ~ReplayedSession()
    {
        if (file) std::fclose(file);
    }
};

// What the values file would hold of a machine, the check value computed.
inline std::vector<int> PersistedValues(CMachine m)
{
    int* fields[valuesCount];
    m.ComputeCheckValue();
    ListValueFields(m, fields);
    std::vector<int> values;
    for (int* field : fields) values.push_back(*field);
    return values;
}
