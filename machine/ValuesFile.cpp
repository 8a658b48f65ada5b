// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/ValuesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine/CMachine.h"

namespace {

constexpr int valueCount = 25;

// The fields in file order: the six counters, the base reels row by row from the bottom,
// the upper board row by row from the bottom (cell = 3 x column + level), the check value.
void ListFields(CMachine& m, int* (&fields)[valueCount])
{
    int* order[valueCount] = {
        &m.totalPlays,    &m.paidUnits,     &m.potUnits,      &m.bankUnits,     &m.bonus,
        &m.megapot,       &m.reels[0][0],   &m.reels[1][0],   &m.reels[2][0],   &m.reels[0][1],
        &m.reels[1][1],   &m.reels[2][1],   &m.reels[0][2],   &m.reels[1][2],   &m.reels[2][2],
        &m.upperBoard[0], &m.upperBoard[3], &m.upperBoard[6], &m.upperBoard[1], &m.upperBoard[4],
        &m.upperBoard[7], &m.upperBoard[2], &m.upperBoard[5], &m.upperBoard[8], &m.checkValue,
    };
    for (int i = 0; i < valueCount; ++i) {
        fields[i] = order[i];
    }
}

bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Skips white space, then reads an optionally signed decimal integer that fits in 32 bits.
// Anything else (end of file, junk, a value out of range) is a failed read.
bool ReadValue(std::FILE* file, int& value)
{
    int c = std::getc(file);
    while (IsSpace(c)) {
        c = std::getc(file);
    }
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::getc(file);
    }
    if (c < '0' || c > '9') {
        return false;
    }
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    while (c >= '0' && c <= '9') {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return false;
        }
        c = std::getc(file);
    }
    if (c != EOF) {
        std::ungetc(c, file);
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced only loses that.
void SyncFolderOf(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool Fail(std::string* why, const char* what)
{
    if (why != nullptr) {
        *why = what;
    }
    return false;
}

bool FailWithError(std::string* why, int error)
{
    return Fail(why, std::strerror(error));
}

// What stands at a path that is not a regular file, in a player's words.
const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a regular file";
    }
    return "not a regular file";
}

// The file a save replaces: the path itself, or the regular file a link names, so that a
// player's link stays a link. Anything else that stands there is left alone.
bool SaveTarget(const char* path, std::string& target, std::string* why)
{
    struct stat status {};
    if (::lstat(path, &status) != 0) {
        if (errno != ENOENT) {
            return FailWithError(why, errno);
        }
        target = path;  // the first save creates it
        return true;
    }
    if (S_ISLNK(status.st_mode)) {
        char* resolved = ::realpath(path, nullptr);
        if (resolved == nullptr) {
            return errno == ENOENT ? Fail(why, "a link to a file that does not exist") : FailWithError(why, errno);
        }
        target = resolved;
        std::free(resolved);
        if (::stat(target.c_str(), &status) != 0) {
            return FailWithError(why, errno);
        }
    } else {
        target = path;
    }
    return S_ISREG(status.st_mode) ? true : Fail(why, KindOf(status.st_mode));
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

ValuesLoad LoadValues(CMachine& machine, const char* path, std::string* why)
{
    // Opened without waiting, so that a named pipe or a device cannot hold the start-up;
    // only a regular file is read.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        if (error == ENOENT && ::lstat(path, &status) != 0) {
            return ValuesLoad::Missing;  // no file: the machine starts new
        }
        error == ENOENT ? Fail(why, "a link to a file that does not exist") : FailWithError(why, error);
        return ValuesLoad::Unusable;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Fail(why, KindOf(status.st_mode));
        ::close(fd);
        return ValuesLoad::Unusable;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        FailWithError(why, errno);
        ::close(fd);
        return ValuesLoad::Unusable;
    }
    int* fields[valueCount];
    ListFields(machine, fields);
    for (int* field : fields) {
        int value = 0;
        if (!ReadValue(file, value)) {
            break;  // a failed read leaves this and every later field as it was
        }
        *field = value;
    }
    std::fclose(file);
    return ValuesLoad::Read;
}

bool SaveValues(CMachine& machine, const char* path, std::string* why)
{
    machine.ComputeCheckValue();
    int* fields[valueCount];
    ListFields(machine, fields);
    char text[valueCount * 14];  // "-2147483648\r\n" is 13 characters
    std::size_t length = 0;
    for (const int* field : fields) {
        length += static_cast<std::size_t>(std::snprintf(text + length, sizeof text - length, "%d\r\n", *field));
    }

    std::string finalPath;
    if (!SaveTarget(path, finalPath, why)) {
        return false;
    }
    // The new content goes to a file of its own beside the old one and replaces it only
    // when it is complete and on disk, so a crash or a full disk never leaves a cut file.
    // A stale one from a crash is removed first; whatever else stands under that name (a
    // folder, a pipe) makes the save fail rather than wait or write through it.
    const std::string newPath = finalPath + ".new";
    ::unlink(newPath.c_str());
    const int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return FailWithError(why, errno);
    }
    bool written = WriteAll(fd, text, length) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(newPath.c_str(), finalPath.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(newPath.c_str());
        return FailWithError(why, error);
    }
    SyncFolderOf(finalPath);
    return true;
}

bool MakeValuesFolder(const char* path, std::string* why)
{
    const std::string folder = FolderOf(path);
    // From the top down: a folder that stands already is passed, and the first one that
    // cannot be made is the one named.
    std::string::size_type end = 0;
    do {
        end = folder.find('/', end + 1);
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0777) == 0) continue;
        int error = errno;
        struct stat status {};
        if (error == EEXIST) {
            if (::stat(part.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) continue;
            error = ENOTDIR;
        }
        return Fail(why, ("cannot make the folder " + part + ": " + std::strerror(error)).c_str());
    } while (end != std::string::npos);
    return true;
}
