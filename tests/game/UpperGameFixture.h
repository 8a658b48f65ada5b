#pragma once

// A machine, a recording presentation and the handler sequences over them, for the upper
// game's tests; and a search for a seed of Roll that leads a press to a wanted outcome, so
// that tests name the outcome they need rather than a magic number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "tests/support/RecordingPresentation.h"

struct UpperWorld {
    RecordingPresentation presentation;
    CMachine machine;
    int reelSpeed = 4;
    CKavrimGame game{machine, reelSpeed, presentation, presentation.Displays()};
};

class UpperGame : public ::testing::Test {
protected:
    UpperWorld world;
    RecordingPresentation& presentation = world.presentation;
    CMachine& machine = world.machine;
    CKavrimGame& game = world.game;
    CallLog& log = world.presentation.log;

    void SetUp() override { SeedRoll(1); }

    // The log's lines of one kind, e.g. "PlaySound" or "DrawPicture".
    std::vector<std::string> Calls(const std::string& prefix) const { return log.StartingWith(prefix); }
};

// The first seed from which `press` on a machine prepared by `setup` leaves a machine that
// `wanted` accepts. Searched on worlds that draw no frames, so it is quick; 0 when none of
// the seeds tried does (the test then fails on it).
template <class Setup, class Press, class Wanted>
unsigned FindSeed(Setup setup, Press press, Wanted wanted)
{
    for (unsigned seed = 1; seed <= 20000; ++seed) {
        UpperWorld trial;
        trial.presentation.animates = false;
        setup(trial.machine);
        SetRollState(seed);
        press(trial.game);
        if (wanted(trial.machine)) return seed;
    }
    ADD_FAILURE() << "no seed leads to the wanted outcome";
    return 0;
}

// "DrawPicture id x y", as the recording presentation writes it.
inline std::string Picture(int id, int x, int y)
{
    return "DrawPicture " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y);
}
