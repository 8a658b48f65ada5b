// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "game/CKavrimGame.h"
#include "game/CSessionReader.h"
#include "game/CSessionReplay.h"
#include "game/Pacing.h"
#include "machine/CMachine.h"
#include "sim/CSilentPresentation.h"
#include "sim/Report.h"

namespace {

constexpr int unreadable = 2;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opened without waiting on what is not a regular file (a named pipe would never end).
File OpenSession(const char* path, std::string& why)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
        ::close(fd);
        return nullptr;
    }
    File file(::fdopen(fd, "rb"));
    if (!file) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

// The whole file, read as a replay will read it: its first fault, or nothing.
std::string FirstFault(std::FILE* file)
{
    CSessionReader reader(file);
    SessionHeader header;
    if (!reader.ReadHeader(header)) return reader.Error();
    SessionEvent event;
    SessionCounters counters;
    CSessionReader::Item item;
    while ((item = reader.Next(event, counters)) == CSessionReader::Item::Input ||
           item == CSessionReader::Item::Checkpoint) {
    }
    return item == CSessionReader::Item::Error ? reader.Error() : std::string();
}

void PrintTraceLine(std::FILE* out, const CSessionReplay& replay, const CMachine& m)
{
    std::fprintf(out, "%8lld %8lld  %-8s %11d %10d %9d %10d %6d %8d\n", replay.Plays(), replay.CheckedLine(),
                 InputWord(replay.LastInput()), m.totalPlays, m.paidUnits, m.potUnits, m.bankUnits, m.bonus, m.megapot);
}

}  // namespace

int ReplaySession(const char* path, bool trace, std::FILE* out, std::FILE* err)
{
    std::string why;
    File file = OpenSession(path, why);
    if (!file) {
        std::fprintf(err, "kavrim-sim: %s: %s\n", path, why.c_str());
        return unreadable;
    }
    why = FirstFault(file.get());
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
        while (replay.TicksDue() > 0 && replay.Now() == CSessionReplay::State::Replaying)
            replay.Tick(presentation.timerRunning);
        replay.Press();
        if (trace && replay.Checked() && replay.Now() != CSessionReplay::State::Diverged)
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
