// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/CSessionReader.h"
#include "game/Session.h"

class CKavrimGame;
class CMachine;

// Plays a session file back through the game's own handlers: the machine starts from the
// header's values, the random source from its seed, and each input reaches the game after
// its ticks, as it reached the recording game. After every input the counters are held
// against the checkpoint the file has there; the first that disagrees ends the replay,
// named by the paid play and the line. The driver paces it: a headless one runs it at
// once, the window at the recorded pace.
class CSessionReplay {
public:
    enum class State { Replaying, Ended, Diverged, Unreadable };

    // The machine is the game's; both are set from the header by Begin.
    CSessionReplay(std::FILE* file, CKavrimGame& game, CMachine& machine, int& reelSpeed);

    // Reads the header, sets the machine, the random source and the reel speed, and reads
    // up to the first input. False when the file cannot be read (Why() says where).
    bool Begin();
    const SessionHeader& Header() const { return header; }

    State Now() const { return state; }
    // Ticks of the game timer still to come before the next input.
    long long TicksDue() const { return state == State::Replaying ? event.ticks : 0; }
    SessionInput NextInput() const { return event.input; }
    // One of them; `timerRuns` says whether the game timer runs at all. A recording that
    // ticks a timer the replay has stopped has gone another way: that diverges.
    void Tick(bool timerRuns);
    // The next input, once its ticks are done, and the check of the counters after it.
    void Press();
    // A replay that runs as fast as it can: a tick when one is due, else the next input.
    // True when it pressed.
    bool Step(bool timerRuns);
    // Replays at once, through a game of its own on the same machine that draws and shows
    // nothing, the first `plays` paid plays and whatever ends the last of them, up to where
    // the machine stands idle for the next paid play: the machine, the random source and the
    // reel speed are then what replaying every input through the game would have made them.
    // `timerRuns` says whether the game timer runs now; returns whether it runs then.
    bool PassUnseen(long long plays, bool timerRuns);

    // Paid plays replayed, checkpoints matched, the line last read.
    long long Plays() const;
    long long Checkpoints() const { return checkpoints; }
    long long Line() const { return reader.Line(); }
    // Whether the last Press was followed by a checkpoint, its line, and the input it was.
    bool Checked() const { return checked; }
    long long CheckedLine() const { return checkedLine; }
    SessionInput LastInput() const { return lastInput; }
    // Why the replay diverged or the file could not be read, in one line; where it
    // diverged: the recording's paid play and the line.
    const std::string& Why() const { return why; }
    long long DivergedPlay() const { return divergedPlay; }
    long long DivergedLine() const { return divergedLine; }

private:
    void ReadNext();  // the next input, End or Error
    // The replay has gone another way than the recording, at the recording's play `play`.
    void Diverge(long long play, long long line, const std::string& what);

    CSessionReader reader;
    CKavrimGame* game;  // the caller's, or the unseen one while PassUnseen runs
    CMachine& machine;
    int& reelSpeed;
    SessionHeader header;
    SessionEvent event;
    long long eventLine = 0;
    State state = State::Replaying;
    bool first = true;  // the next input is the first: the header's reel speed comes with it
    int startPlays = 0;
    long long recordedPlays = 0;  // the paid plays of the recording, as far as checked
    long long checkpoints = 0;
    bool checked = false;
    long long checkedLine = 0;
    SessionInput lastInput = SessionInput::Play;
    std::string why;
    long long divergedPlay = 0;
    long long divergedLine = 0;
};
