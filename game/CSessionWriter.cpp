// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CSessionWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Enough lines to be worth a write between two checkpoints.
constexpr std::size_t flushAbove = 4096;

}  // namespace

CSessionWriter::~CSessionWriter()
{
    Close();
}

bool CSessionWriter::Open(const char* path)
{
    Close();
    failure.clear();
    // Without waiting: a named pipe nobody reads, or a device, is refused, not waited on.
    fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = "not a regular file";
        ::close(fd);
        fd = -1;
        return false;
    }
    written = 0;
    pending.clear();
    return true;
}

void CSessionWriter::Header(const SessionHeader& header)
{
    Add("%s %d\nprogram %s\nseed %u\nspeed %d\nvalues", sessionMagic, sessionFormatVersion, header.program.c_str(),
        header.seed, header.reelSpeed);
    for (int value : header.values) Add(" %d", value);
    Add("\n# ticks input | = totalPlays paidUnits potUnits bankUnits bonus megapot\n");
}

void CSessionWriter::Input(const SessionEvent& event)
{
    if (event.input == SessionInput::Speed)
        Add("%lld speed %d\n", event.ticks, event.speed);
    else
        Add("%lld %s\n", event.ticks, InputWord(event.input));
    if (pending.size() > flushAbove) Flush();
}

void CSessionWriter::Checkpoint(const SessionCounters& c)
{
    Add("= %d %d %d %d %d %d\n", c.totalPlays, c.paidUnits, c.potUnits, c.bankUnits, c.bonus, c.megapot);
    Flush();
}

void CSessionWriter::Close()
{
    if (fd < 0) return;
    Flush();
    ::close(fd);
    fd = -1;
}

void CSessionWriter::Add(const char* format, ...)
{
    if (fd < 0) return;
    char line[sessionMaxLineLength];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length > 0) pending.append(line, static_cast<std::size_t>(length) < sizeof line ? length : sizeof line - 1);
}

void CSessionWriter::Flush()
{
    std::size_t done = 0;
    while (fd >= 0 && done < pending.size()) {
        const ssize_t count = ::write(fd, pending.data() + done, pending.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            Fail(count < 0 ? errno : ENOSPC);
            return;
        }
        done += static_cast<std::size_t>(count);
    }
    written += static_cast<long long>(done);
    pending.clear();
}

// A part-written line would make the file unreadable: it goes, and the file keeps the
// session up to the last line that was whole.
void CSessionWriter::Fail(int error)
{
    failure = std::strerror(error);
    if (::ftruncate(fd, written) != 0) {
        // The file then ends in a cut line, which a replay reports as such.
    }
    ::close(fd);
    fd = -1;
    pending.clear();
}
