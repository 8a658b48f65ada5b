// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>

#include "game/Session.h"

// Reads a session file line by line, in constant memory, whatever the file holds: a line
// longer than any the writer writes, a tick count beyond any session, a word it does not
// know or a line cut short ends the reading with the line's number and what is wrong with
// it. A file of another format version is refused with its version named.
class CSessionReader {
public:
    // Reads from file, which stays the caller's.
    explicit CSessionReader(std::FILE* file) : file(file) {}

    // The five header lines; false with Error() set. Also false for values that do not
    // add up to their check value: no machine starts from them.
    bool ReadHeader(SessionHeader& header);

    enum class Item { Input, Checkpoint, End, Error };
    // The next input (into event) or checkpoint (into counters), End after the last line,
    // or Error. A checkpoint always follows an input.
    Item Next(SessionEvent& event, SessionCounters& counters);

    // The number of the line last read, from 1.
    long long Line() const { return line; }
    // "line N: why", once Error was returned.
    const std::string& Error() const { return error; }

private:
    enum class Read { Line, End, Error };
    // The next line that is neither blank nor a comment, split into words.
    Read ReadLine();
    // The next header line, which must be `name` and `count` words after it.
    bool ReadHeaderLine(const char* name, int count);
    // Sets Error() to the line and why; what a reading function returns then.
    struct Refusal {
        operator bool() const { return false; }
        operator Item() const { return Item::Error; }
    };
    Refusal Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The most words a line has: the values line's word and its 25 values, and one more to
    // notice a line with too many.
    static constexpr int maxWords = valuesCount + 2;

    std::FILE* file;
    char text[sessionMaxLineLength + 1] = {};
    const char* words[maxWords] = {};  // into text
    int wordCount = 0;
    long long line = 0;
    long long ticks = 0;      // in all so far
    bool afterInput = false;  // a checkpoint may come next
    std::string error;
};

// Opens a session file for reading, without waiting on what is not a regular file (a named
// pipe would never end); null with the reason in why.
std::FILE* OpenSessionFile(const char* path, std::string& why);
// Reads a whole session as a replay reads it, up to the end of the file: its first fault
// ("line N: why"), or nothing when it reads whole. `paidPlays`, when given, is set to the
// paid plays the session's checkpoints count.
std::string SessionFault(std::FILE* file, long long* paidPlays = nullptr);
