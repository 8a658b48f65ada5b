// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a session file: reading never crashes and ends within the file, what reads
// whole is written back as a file that reads the same, and its replay through the game's
// handlers ends (every checkpoint matched, or the first that did not) within the file's
// own lines and ticks.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/CKavrimGame.h"
#include "game/CSessionReader.h"
#include "game/CSessionReplay.h"
#include "game/CSessionWriter.h"
#include "game/CSilentPresentation.h"
#include "game/Pacing.h"
#include "machine/CMachine.h"

namespace {

// Replays with more ticks than this are only read: a tick is cheap, but a fuzzer runs
// millions of files.
constexpr long long replayedTicks = 100000;

// Aborting turns a broken rule into a crash the fuzzer can record, and unlike assert it still
// works when NDEBUG is defined.
void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "session file: %s\n", what);
        std::abort();
    }
}

// Declared ahead because CopyPath registers it for exit, while it asks CopyPath for the name.
void RemoveCopy();

// The written copy, in memory when the system has that, removed at exit.
const char* CopyPath()
{
    // The name is made on the first call only, and the process id keeps fuzzers running side by
    // side off each other's copy. A plain array has no destructor, so the name can still be read
    // when the exit handler runs.
    static char path[64] = "";
    if (path[0] == '\0') {
        std::snprintf(path, sizeof path, "%s/kavrim-session-fuzz-%d",
                      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp", static_cast<int>(getpid()));
        Check(std::atexit(RemoveCopy) == 0, "cannot arrange the clean-up");
    }
    return path;
}

void RemoveCopy()
{
    unlink(CopyPath());
}

// One record of a session: input tells which of the other two members counts, and Same compares
// only that one.
struct Item {
    bool input;
    SessionEvent event;
    SessionCounters counters;
};

struct Session {
    // Turns true only when the end is reached without an error; until then the items may be just
    // the first part of a session.
    bool whole = false;
    SessionHeader header;
    std::vector<Item> items;
    long long ticks = 0;
};

Session Read(std::FILE* file, std::size_t size)
{
    Session session;
    CSessionReader reader(file);
    if (!reader.ReadHeader(session.header)) {
        Check(!reader.Error().empty(), "a refused header without a reason");
        return session;
    }
    while (true) {
        Item item{};
        const CSessionReader::Item read = reader.Next(item.event, item.counters);
        // Each line but the last needs a line feed of its own, so 3 bytes can bring the count to 4
        // at most.
        Check(reader.Line() <= static_cast<long long>(size) + 1, "more lines than the file has");
        if (read == CSessionReader::Item::End) break;
        if (read == CSessionReader::Item::Error) {
            Check(reader.Error().rfind("line ", 0) == 0, "an error that names no line");
            return session;
        }
        item.input = read == CSessionReader::Item::Input;
        if (item.input) session.ticks += item.event.ticks;
        session.items.push_back(item);
    }
    Check(session.ticks <= sessionMaxTicks, "more ticks than a session holds");
    session.whole = true;
    return session;
}

bool Same(const Session& a, const Session& b)
{
    if (a.header.program != b.header.program || a.header.seed != b.header.seed ||
        a.header.reelSpeed != b.header.reelSpeed || a.items.size() != b.items.size())
        return false;
    for (int i = 0; i < valuesCount; ++i)
        if (a.header.values[i] != b.header.values[i]) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        const Item &x = a.items[i], &y = b.items[i];
        if (x.input != y.input) return false;
        if (x.input &&
            (x.event.ticks != y.event.ticks || x.event.input != y.event.input || x.event.speed != y.event.speed))
            return false;
        if (!x.input && x.counters != y.counters) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Some C libraries refuse fmemopen with a size of zero, so an empty input is read from
    // /dev/null. The stream is opened for reading only, so the cast lets nothing write to the
    // fuzzer's bytes.
    std::FILE* file = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb") : std::fopen("/dev/null", "rb");
    Check(file != nullptr, "cannot open the input");
    const Session session = Read(file, size);
    if (!session.whole) {
        std::fclose(file);
        return 0;
    }

    // Written back, it reads the same.
    {
        CSessionWriter writer;
        Check(writer.Open(CopyPath()), "cannot write the copy");
        writer.Header(session.header);
        for (const Item& item : session.items) {
            if (item.input)
                writer.Input(item.event);
            else
                writer.Checkpoint(item.counters);
        }
        // Closing comes before both the question about failure and the reopening, since output may
        // stay buffered until then.
        writer.Close();
        Check(!writer.Failed(), "cannot write the copy");
        std::FILE* copy = std::fopen(CopyPath(), "rb");
        Check(copy != nullptr, "cannot read the copy");
        // The size only limits the line count in Read. The copy's length is not known here, so a
        // generous limit is passed.
        const Session again = Read(copy, 1 << 30);
        std::fclose(copy);
        Check(again.whole && Same(session, again), "a session written back reads differently");
    }

    if (session.ticks <= replayedTicks) {
        // Read has left the stream at its end, and the replay reads the same stream from the
        // header on.
        std::rewind(file);
        CMachine machine;
        int reelSpeed = 0;
        CSilentPresentation silent;
        CKavrimGame game(machine, reelSpeed, silent, DisplaySet{});
        CSessionReplay replay(file, game, machine, reelSpeed);
        Check(replay.Begin(), "a header read once is refused the second time");
        silent.StartTimer(startupSpinDelayMs);
        long long steps = 0;
        // One step is allowed for each item and each tick, plus one more: 3 items with 10 ticks in
        // all allow 14 steps.
        const long long most = static_cast<long long>(session.items.size()) + session.ticks + 1;
        while (replay.Now() == CSessionReplay::State::Replaying) {
            Check(++steps <= most, "a replay that does not end with its file");
            replay.Step(silent.timerRunning);
        }
        Check(replay.Now() != CSessionReplay::State::Unreadable, "a file read whole is unreadable on replay");
        // A checkpoint made up by the fuzzer may well disagree with the game, so a divergence is
        // accepted as long as it says why.
        Check(replay.Now() == CSessionReplay::State::Ended || !replay.Why().empty(), "a divergence without a reason");
    }
    std::fclose(file);
    return 0;
}
