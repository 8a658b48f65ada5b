// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Replay.h"

#include <memory>
#include <string>

#include "game/CKavrimGame.h"
#include "game/CSessionReader.h"
#include "game/CSessionReplay.h"
#include "game/CSilentPresentation.h"
#include "game/Pacing.h"
#include "machine/CMachine.h"
#include "sim/Report.h"

namespace {

constexpr int unreadable = 2;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void PrintTraceLine(std::FILE* out, const CSessionReplay& replay, const CMachine& m)
{
    std::fprintf(out, "%8lld %8lld  %-8s %11d %10d %9d %10d %6d %8d\n", replay.Plays(), replay.CheckedLine(),
                 InputWord(replay.LastInput()), m.totalPlays, m.paidUnits, m.potUnits, m.bankUnits, m.bonus, m.megapot);
}

}  // namespace

int ReplaySession(const char* path, bool trace, std::FILE* out, std::FILE* err)
{
    std::string why;
    const std::unique_ptr<std::FILE, FileCloser> file(OpenSessionFile(path, why));
    if (!file) {
        std::fprintf(err, "kavrim-sim: %s: %s\n", path, why.c_str());
        return unreadable;
    }
    why = SessionFault(file.get());
    if (!why.empty()) {
        std::fprintf(err, "kavrim-sim: %s: %s\n", path, why.c_str());
        return unreadable;
    }
    std::rewind(file.get());

    // The game as the window starts it: its timer runs for the start-up spin.
    CMachine machine;
    int reelSpeed = 0;
    CSilentPresentation presentation;
    CKavrimGame game(machine, reelSpeed, presentation, DisplaySet{});
    CSessionReplay replay(file.get(), game, machine, reelSpeed);
    replay.Begin();
    presentation.StartTimer(startupSpinDelayMs);

    std::fprintf(out, "kavrim-sim: replay of %s, recorded by kavrim %s, seed %u\n", path,
                 replay.Header().program.c_str(), replay.Header().seed);
    if (trace)
        std::fprintf(out,
                     "\n    play     line  input     totalPlays  paidUnits  potUnits  bankUnits  bonus  megapot\n");
    while (replay.Now() == CSessionReplay::State::Replaying) {
        const bool pressed = replay.Step(presentation.timerRunning);
        if (trace && pressed && replay.Checked() && replay.Now() != CSessionReplay::State::Diverged)
            PrintTraceLine(out, replay, machine);
    }
    PrintFinalCounters(out, machine);

    switch (replay.Now()) {
    case CSessionReplay::State::Diverged:
        std::fprintf(out, "\n%lld paid plays replayed; the replay goes another way than the recording\n",
                     replay.Plays());
        std::fprintf(err, "kavrim-sim: %s: %s\n", path, replay.Why().c_str());
        return 1;
    case CSessionReplay::State::Unreadable:  // changed since it was read
        std::fprintf(err, "kavrim-sim: %s: %s\n", path, replay.Why().c_str());
        return unreadable;
    default:
        std::fprintf(out, "\n%lld paid plays replayed; all %lld checkpoints match\n", replay.Plays(),
                     replay.Checkpoints());
        return 0;
    }
}
