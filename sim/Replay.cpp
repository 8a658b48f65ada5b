// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Replay.h"

#include <cerrno>
#include <cstring>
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

// The exit status for a file that is refused before the replay and for one that turns unreadable
// during it.
constexpr int unreadable = 2;

struct FileCloser {
    // unique_ptr calls its deleter only for a pointer that is not null, so fclose is not handed a
    // null file.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The widths follow the heading that ReplaySession prints for a trace; the two have to change
// together.
void PrintTraceLine(std::FILE* out, const CSessionReplay& replay, const CMachine& m)
{
    std::fprintf(out, "%8lld %8lld  %-8s %11d %10d %9d %10d %6d %8d\n", replay.Plays(), replay.CheckedLine(),
                 InputWord(replay.LastInput()), m.totalPlays, m.paidUnits, m.potUnits, m.bankUnits, m.bonus, m.megapot);
}

// Standard input kept whole in a file of its own, as a replay reads a file twice: once to
// refuse what it cannot read before it plays, once to play.
std::FILE* KeepStandardInput(std::string& why)
{
    // tmpfile removes its file when it is closed, so nothing is left behind on any way out.
    std::FILE* kept = std::tmpfile();
    if (!kept) {
        why = std::string("no room to keep it: ") + std::strerror(errno);
        return nullptr;
    }
    char block[65536];
    std::size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, stdin)) > 0)
        if (std::fwrite(block, 1, read, kept) != read) break;
    // fread returns 0 at the end of the input and on an error alike, and the loop also stops at a
    // short write, so the error flags tell which it was. The flush brings out a full disk here,
    // before the replay starts.
    if (std::ferror(stdin) || std::ferror(kept) || std::fflush(kept) != 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
        std::fclose(kept);
        return nullptr;
    }
    std::rewind(kept);
    return kept;
}

}  // namespace

int ReplaySession(const char* path, bool trace, std::FILE* out, std::FILE* err)
{
    std::string why;
    const bool standardInput = std::strcmp(path, "-") == 0;
    // From here on path serves the messages alone; which input to read was settled in the line
    // above.
    if (standardInput) path = "standard input";
    const std::unique_ptr<std::FILE, FileCloser> file(standardInput ? KeepStandardInput(why)
                                                                    : OpenSessionFile(path, why));
    if (!file) {
        std::fprintf(err, "kavrim-sim: %s: %s\n", path, why.c_str());
        return unreadable;
    }
    // An empty text means that no fault was found. Reading the session through moves the position
    // in the file, hence the rewind before the replay reads it again.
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
    // The replay gets the same machine and reelSpeed the game was built on, so its checks look at
    // the counters the game changes.
    CSessionReplay replay(file.get(), game, machine, reelSpeed);
    replay.Begin();
    presentation.StartTimer(startupSpinDelayMs);

    std::fprintf(out, "kavrim-sim: replay of %s, recorded by kavrim %s, seed %u\n", path,
                 replay.Header().program.c_str(), replay.Header().seed);
    if (trace)
        std::fprintf(out,
                     "\n    play     line  input     totalPlays  paidUnits  potUnits  bankUnits  bonus  megapot\n");
    // The timer's state is passed anew at every step, as the game may have started or stopped it
    // in the step before. The loop ends when the replay leaves the Replaying state.
    while (replay.Now() == CSessionReplay::State::Replaying) {
        const bool pressed = replay.Step(presentation.timerRunning);
        // A checkpoint that does not match gets no trace line; it is named on err after the loop.
        if (trace && pressed && replay.Checked() && replay.Now() != CSessionReplay::State::Diverged)
            PrintTraceLine(out, replay, machine);
    }
    // Printed before the outcome is looked at, so a replay that diverged also shows the counters
    // it stopped with.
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
    // The loop has left Replaying and the two failures are handled above, so what remains is a
    // replay that came to its end.
    default:
        std::fprintf(out, "\n%lld paid plays replayed; all %lld checkpoints match\n", replay.Plays(),
                     replay.Checkpoints());
        return 0;
    }
}
