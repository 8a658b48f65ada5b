// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/Session.h"

// Writes a session file as the session goes. Lines wait in memory and go to the file at each
// checkpoint (so after every paid play), when a few kilobytes have gathered, and at the
// end: a crash loses at most what came after the last play. Once a write fails (a full
// disk, a file size limit) nothing more is written, the file is cut back to its last whole
// line, and Failure() says why; the game never waits on it.
class CSessionWriter {
public:
    CSessionWriter() = default;
    CSessionWriter(const CSessionWriter&) = delete;
    CSessionWriter& operator=(const CSessionWriter&) = delete;
    ~CSessionWriter();  // Close()

    // Creates the file, or empties one that is there; a link is followed, what is not a
    // regular file is refused. False with the reason in Failure().
    bool Open(const char* path);

    void Header(const SessionHeader& header);
    void Input(const SessionEvent& event);
    // The counters after the last input, then everything pending to the file.
    void Checkpoint(const SessionCounters& counters);
    // Writes what is pending and closes the file.
    void Close();

    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }

private:
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Flush();
    void Fail(int error);

    int fd = -1;
    std::string pending;
    long long written = 0;  // bytes in the file, all whole lines
    std::string failure;
};
