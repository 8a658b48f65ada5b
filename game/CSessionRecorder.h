// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "game/CSessionWriter.h"
#include "game/Session.h"

class CKavrimGame;
class CMachine;

// Where every input reaches the game: the six buttons and the game timer's ticks pass
// through here to the handlers, and, while a writer is given, into a session file. The
// header is written at the first input, from the machine, the random source and the reel
// speed as they stand then: the start-up spin before it draws nothing and changes no
// counter, and the reel speed it calibrates is the one the session plays at. A reel speed
// changed since the last input is written as a speed line before the next one.
class CSessionRecorder {
public:
    CSessionRecorder(CKavrimGame& game, const CMachine& machine, int& reelSpeed);

    // Records from now on into writer, an open file; null stops recording (and closes the
    // file, with what is pending written). Ticks are counted from the last input whether
    // recorded or not, so the first input recorded after the start keeps the start-up's.
    void RecordInto(std::unique_ptr<CSessionWriter> writer);
    bool Recording() const { return writer != nullptr; }
    // Why the recording stopped writing (a full disk...); empty while it writes.
    std::string Failure() const;

    // A press, recorded, then handed to its handler; the counters after it are recorded
    // when it changed them.
    void Press(SessionInput input);
    // A tick of the game timer, counted, then handed to OnTimer.
    void Tick();

private:
    CKavrimGame& game;
    const CMachine& machine;
    int& reelSpeed;
    std::unique_ptr<CSessionWriter> writer;
    const char* stopped = "";  // why recording stopped on its own
    bool begun = false;
    long long ticks = 0;       // since the last input
    long long ticksInAll = 0;  // since the recording began
    int speed = 0;             // the reel speed last written
};
