// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A machine, a recording presentation and the handler sequences over them, with the two
// views the base game's tests read: the events a press caused (sounds, timer, saves,
// captions, the Play button and the pay panel) and the texts the message line was given.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/support/RecordingPresentation.h"

class GameFixture : public ::testing::Test {
protected:
    CMachine machine;
    int reelSpeed = 4;
    RecordingPresentation presentation;
    CKavrimGame game{machine, reelSpeed, presentation, presentation.Displays()};

    // Everything but the meters and the reels: what a player hears, what the buttons and
    // the pay panel (at 500, 50) do, and the saves.
    std::vector<std::string> Events() const
    {
        static const char* const kinds[] = {"PlaySound",  "StopSound", "StartTimer",       "StopTimer",
                                            "SaveValues", "Captions",  "EnablePlayButton", "EnableGameButtons"};
        std::vector<std::string> events;
        for (const auto& line : presentation.log.lines) {
            bool keep = line.rfind("DrawPicture ", 0) == 0 && line.size() > 7 &&
                        line.compare(line.size() - 7, 7, " 500 50") == 0;
            for (const char* kind : kinds) keep = keep || line.rfind(kind, 0) == 0;
            if (keep) events.push_back(line);
        }
        return events;
    }

    // The texts sent to the message line, in order.
    std::vector<std::string> Shown() const
    {
        const std::string prefix = "message.text \"";
        std::vector<std::string> texts;
        for (const auto& line : presentation.log.StartingWith(prefix))
            texts.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        return texts;
    }

    // A bank rich enough for every prize and gamble, with counters that add up.
    void FillBank(int units)
    {
        machine.bankUnits = units;
        machine.totalPlays = units + machine.potUnits + machine.paidUnits;
    }

    void SetPayLine(int reel1, int reel2, int reel3)
    {
        machine.reels[0][1] = reel1;
        machine.reels[1][1] = reel2;
        machine.reels[2][1] = reel3;
    }

    bool CountersAddUp() const
    {
        return machine.totalPlays == machine.bankUnits + machine.potUnits + machine.paidUnits;
    }
};

inline std::string Formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

inline bool PayLineIsThreeOfAKind(const CMachine& m)
{
    return m.reels[0][1] == m.reels[1][1] && m.reels[1][1] == m.reels[2][1];
}

// The first seed from which `press` leaves a copy of `start` as `wanted` says. Outcomes are
// decided by Roll alone, so the test then replays that seed on its own machine.
template <class Press, class Wanted>
unsigned FindSeed(const CMachine& start, Press press, Wanted wanted)
{
    for (unsigned seed = 1; seed < 20000; ++seed) {
        CMachine trial = start;
        int speed = 4;
        RecordingPresentation silent;
        silent.animates = false;
        CKavrimGame game(trial, speed, silent, silent.Displays());
        SeedRoll(seed);
        press(game);
        if (wanted(trial)) return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted outcome";
    return 0;
}
