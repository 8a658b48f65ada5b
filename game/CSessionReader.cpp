// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CSessionReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>

#include "machine/CMachine.h"

namespace {

// A decimal integer within low..high, nothing else: no plus sign, no spaces, no junk.
bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    const bool negative = *text == '-';
    if (negative) ++text;
    if (*text < '0' || *text > '9') return false;
    long long magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        // Tested after every digit, so magnitude stays below 10^12 and cannot overflow however
        // long the digits run; leading zeros are accepted.
        if (magnitude > 99999999999LL) return false;  // beyond every range asked for
    }
    if (*text != '\0') return false;
    value = negative ? -magnitude : magnitude;
    // An out-of-range number is stored all the same, so callers must go by the return value.
    return value >= low && value <= high;
}

bool ParseInt(const char* text, int& value)
{
    long long parsed = 0;
    if (!ParseNumber(text, INT_MIN, INT_MAX, parsed)) return false;
    value = static_cast<int>(parsed);
    return true;
}

// A word as an error message shows it: short, and only printable characters.
std::string Shown(const char* word)
{
    std::string shown;
    for (const char* p = word; *p != '\0'; ++p) {
        if (shown.size() == 24) return shown + "...";
        shown += *p >= ' ' && *p <= '~' ? *p : '?';
    }
    return shown;
}

bool Is(const char* word, const char* expected)
{
    return std::strcmp(word, expected) == 0;
}

}  // namespace

// Puts the current line's number before the reason and gives back a Refusal, which turns into
// false or Item::Error as the caller's return type asks. ReadLine has its own result type, so it
// calls this and then returns Read::Error itself. A reason longer than 199 characters is cut.
CSessionReader::Refusal CSessionReader::Fail(const char* format, ...)
{
    char why[200];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(why, sizeof why, format, arguments);
    va_end(arguments);
    error = "line " + std::to_string(line) + ": " + why;
    return {};
}

CSessionReader::Read CSessionReader::ReadLine()
{
    while (true) {
        // Blank lines and comments count too, so the number matches the one an editor shows. At
        // the end of the file it stands one past the last line.
        ++line;
        int length = 0;
        int c = 0;
        while ((c = getc_unlocked(file)) != EOF && c != '\n') {
            // Tested before the character is stored, which leaves the last byte of text for the
            // terminator. A carriage return counts towards the limit.
            if (length == sessionMaxLineLength) {
                Fail("longer than %d characters", sessionMaxLineLength);
                return Read::Error;
            }
            text[length++] = static_cast<char>(c);
        }
        if (c == EOF && std::ferror(file)) {
            Fail("cannot be read: %s", std::strerror(errno));
            return Read::Error;
        }
        if (c == EOF && length == 0) return Read::End;
        if (c == EOF) {
            Fail("cut short: the line has no end");
            return Read::Error;
        }
        if (length > 0 && text[length - 1] == '\r') --length;  // a file that went through Windows
        text[length] = '\0';

        wordCount = 0;
        char* p = text;
        // Splits in place: blanks become terminators and words points into text, so the words last
        // only until the next call. At maxWords the splitting stops and the last word keeps the
        // rest of the line; the count is then above what any line may have, so the caller refuses
        // it.
        while (*p != '\0' && wordCount < maxWords) {
            while (*p == ' ' || *p == '\t') *p++ = '\0';
            if (*p == '\0') break;
            words[wordCount++] = p;
            while (*p != '\0' && *p != ' ' && *p != '\t') ++p;
        }
        if (wordCount > 0 && words[0][0] != '#') return Read::Line;
    }
}

bool CSessionReader::ReadHeaderLine(const char* name, int count)
{
    const Read read = ReadLine();
    if (read == Read::Error) return false;
    if (read == Read::End) return Fail("cut short: the header ends before '%s'", name);
    if (!Is(words[0], name)) return Fail("'%s' expected, not '%s'", name, Shown(words[0]).c_str());
    if (wordCount != count + 1) return Fail("'%s' takes %d value%s", name, count, count == 1 ? "" : "s");
    return true;
}

// Expects its lines in a fixed order: magic word and version, program, seed, speed, values. The
// header is filled as they are read, so after false it may be partly written.
bool CSessionReader::ReadHeader(SessionHeader& header)
{
    const Read read = ReadLine();
    if (read == Read::Error) return false;
    if (read == Read::End) return Fail("empty: not a kavrim session");
    if (!Is(words[0], sessionMagic) || wordCount != 2) return Fail("not a kavrim session");
    long long version = 0;
    if (!ParseNumber(words[1], 0, INT_MAX, version) || version != sessionFormatVersion)
        return Fail("a session of format version %s; this program reads version %d", Shown(words[1]).c_str(),
                    sessionFormatVersion);

    if (!ReadHeaderLine("program", 1)) return false;
    // Copied here because the next ReadLine overwrites the text that words points into; a name
    // over 24 characters is shortened.
    header.program = Shown(words[1]);

    long long number = 0;
    if (!ReadHeaderLine("seed", 1)) return false;
    if (!ParseNumber(words[1], 0, UINT_MAX, number)) return Fail("bad seed '%s'", Shown(words[1]).c_str());
    header.seed = static_cast<unsigned int>(number);

    if (!ReadHeaderLine("speed", 1)) return false;
    if (!ParseInt(words[1], header.reelSpeed) || header.reelSpeed < 0 || header.reelSpeed > sessionMaxSpeed)
        return Fail("bad reel speed '%s': 0 to %d", Shown(words[1]).c_str(), sessionMaxSpeed);

    if (!ReadHeaderLine("values", valuesCount)) return false;
    // A scratch machine takes the values, so that VerifyValues can check them without touching the
    // machine that is to play.
    CMachine start;
    int* fields[valuesCount];
    ListValueFields(start, fields);
    for (int i = 0; i < valuesCount; ++i) {
        if (!ParseInt(words[i + 1], header.values[i])) return Fail("bad value '%s'", Shown(words[i + 1]).c_str());
        *fields[i] = header.values[i];
    }
    if (!start.VerifyValues()) return Fail("the values do not add up to their check value");
    return true;
}

CSessionReader::Item CSessionReader::Next(SessionEvent& event, SessionCounters& counters)
{
    if (!error.empty()) return Item::Error;  // a reading that failed stays failed
    const Read read = ReadLine();
    if (read == Read::Error) return Item::Error;
    if (read == Read::End) return Item::End;

    if (Is(words[0], "=")) {
        // Only an input opens the way for counters, and reading them closes it again, so two
        // counter lines in a row are refused.
        if (!afterInput) return Fail("counters without an input before them");
        if (wordCount != 7) return Fail("counters take 6 values");
        // The values in the order the line holds them; a bad one leaves those before it already
        // stored.
        int* fields[6] = {&counters.totalPlays, &counters.paidUnits, &counters.potUnits,
                          &counters.bankUnits,  &counters.bonus,     &counters.megapot};
        for (int i = 0; i < 6; ++i)
            if (!ParseInt(words[i + 1], *fields[i])) return Fail("bad counter '%s'", Shown(words[i + 1]).c_str());
        afterInput = false;
        return Item::Checkpoint;
    }

    long long count = 0;
    if (!ParseNumber(words[0], 0, sessionMaxTicks, count))
        return Fail("'%s' is neither a tick count nor counters", Shown(words[0]).c_str());
    // The total needs its own limit: each count may reach sessionMaxTicks, so several lines could
    // add up to more.
    ticks += count;
    if (ticks > sessionMaxTicks) return Fail("more than %lld ticks in all", sessionMaxTicks);
    event.ticks = count;
    event.speed = 0;
    if (wordCount < 2) return Fail("a tick count without an input");
    const char* word = words[1];
    int arguments = 0;
    if (Is(word, "play")) {
        event.input = SessionInput::Play;
    } else if (Is(word, "collect")) {
        event.input = SessionInput::Collect;
    } else if (Is(word, "upper")) {
        event.input = SessionInput::Upper;
    } else if (Is(word, "reel")) {
        static constexpr SessionInput reels[3] = {SessionInput::Reel1, SessionInput::Reel2, SessionInput::Reel3};
        long long reel = 0;
        if (wordCount != 3 || !ParseNumber(words[2], 1, 3, reel)) return Fail("'reel' takes 1, 2 or 3");
        event.input = reels[reel - 1];
        arguments = 1;
    } else if (Is(word, "speed")) {
        long long speed = 0;
        if (wordCount != 3 || !ParseNumber(words[2], 0, sessionMaxSpeed, speed))
            return Fail("'speed' takes 0 to %d", sessionMaxSpeed);
        event.input = SessionInput::Speed;
        event.speed = static_cast<int>(speed);
        arguments = 1;
    } else {
        return Fail("'%s' is not an input", Shown(word).c_str());
    }
    // Reel and speed have checked their count above, so this catches an extra word after the plain
    // inputs: "0 play 1" has 3 words where 2 are due.
    if (wordCount != 2 + arguments) return Fail("'%s' takes no value", word);
    afterInput = true;
    return Item::Input;
}

// O_NONBLOCK lets the open return at once on a pipe nobody writes to, and O_NOCTTY keeps a
// terminal from becoming the process's controlling one. The type is tested through the open
// descriptor, so what is tested is what gets read. The caller closes the returned stream.
std::FILE* OpenSessionFile(const char* path, std::string& why)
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
    // On success the stream owns the descriptor and fclose closes both. On failure it is still
    // open here, and errno is read before close can change it.
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

std::string SessionFault(std::FILE* file, long long* paidPlays)
{
    CSessionReader reader(file);
    SessionHeader header;
    if (!reader.ReadHeader(header)) return reader.Error();
    SessionEvent event;
    // The values line begins with totalPlays, as every checkpoint does.
    SessionCounters counters{.totalPlays = header.values[0]};
    CSessionReader::Item item;
    do {
        item = reader.Next(event, counters);
    } while (item == CSessionReader::Item::Input || item == CSessionReader::Item::Checkpoint);
    // Counted from the header's totalPlays to the last checkpoint read: 1200 at the start and 1350
    // at the end give 150. After a bad header it is not set.
    if (paidPlays) *paidPlays = static_cast<long long>(counters.totalPlays) - header.values[0];
    return item == CSessionReader::Item::Error ? reader.Error() : std::string();
}
