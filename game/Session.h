// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "machine/ValuesFile.h"

class CKavrimGame;
class CMachine;

// A session: one run of the game kept in a plain text file, one line each, that replays it
// exactly. The machine decides every outcome from its random source, its counters and what
// reaches its handlers, so the file holds just these:
//
//   kavrim-session 1              the format and its version
//   program 1.2.0                 the program that wrote it
//   seed 1719750000               the random source as the first input found it
//   speed 0                       the reel speed then (0 to 4)
//   values 0 0 0 ... 104729       the values file's 25 values the session started from
//   3 play                        an input, after that many ticks of the game timer:
//                                 play, collect, reel 1 to reel 3, upper, or speed N (the
//                                 reel speed became N: the menu or the start-up calibration)
//   = 1 0 0 1 0 0                 the counters after the input before it, when it changed
//                                 them (every paid play, every payment): totalPlays paidUnits
//                                 potUnits bankUnits bonus megapot
//   # ...                         a comment, for people
//
// Wall-clock time never decides an outcome (it only calibrates the reel speed, which only
// paces the animation and is kept as speed lines), and the displays' own random source
// only decorates them: neither is kept.

inline constexpr int sessionFormatVersion = 1;
inline constexpr const char* sessionMagic = "kavrim-session";
// Far beyond any session a player plays (three years of a 100 ms timer): a replay of a
// file from anywhere ends within seconds.
inline constexpr long long sessionMaxTicks = 1000000000;
// Longer than any line the writer writes: the values line is at most 7 + 25 x 12.
inline constexpr int sessionMaxLineLength = 400;
inline constexpr int sessionMaxSpeed = 4;

enum class SessionInput { Play, Collect, Reel1, Reel2, Reel3, Upper, Speed };

// The six counters the values file keeps, in its order: what a checkpoint compares.
struct SessionCounters {
    int totalPlays = 0;
    int paidUnits = 0;
    int potUnits = 0;
    int bankUnits = 0;
    int bonus = 0;
    int megapot = 0;

    static SessionCounters Of(const CMachine& machine);
    bool operator==(const SessionCounters&) const = default;
};

struct SessionHeader {
    std::string program;  // the version of the program that wrote it
    unsigned int seed = 0;
    int reelSpeed = 0;
    int values[valuesCount] = {};
};

struct SessionEvent {
    long long ticks = 0;  // game-timer ticks since the previous input
    SessionInput input = SessionInput::Play;
    int speed = 0;  // the new reel speed of a Speed input
};

// The header of a session that starts from the machine as it stands (its check value
// computed, as a save would), the random source's state and the reel speed.
SessionHeader HeaderOf(const CMachine& machine, unsigned int seed, int reelSpeed);

// Hands one input to the game: a press to its handler, a speed to the reel speed.
void DeliverInput(CKavrimGame& game, int& reelSpeed, const SessionEvent& event);

// The word of an input in the file ("reel 2" for Reel2; "speed" for any speed).
const char* InputWord(SessionInput input);

// The version of this program, as the header names it.
const char* ProgramVersion();
