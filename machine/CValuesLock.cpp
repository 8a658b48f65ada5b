// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CValuesLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine/ValuesFile.h"

namespace {

// How often a lock file removed by its last holder between our open and our lock is met
// before Take gives up; once is already rare.
constexpr int attempts = 10;

std::string RealPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return std::string();
    std::string real = resolved;
    std::free(resolved);
    return real;
}

bool Fail(std::string* why, const std::string& what)
{
    if (why != nullptr) *why = what;
    return false;
}

// True when the file open at fd is still the one the path names: its last holder may have
// removed it after we opened it, and a lock on a removed file guards nothing.
bool StillNamed(int fd, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

std::string CanonicalValuesPath(const std::string& path)
{
    std::string real = RealPath(path);
    if (!real.empty()) return real;
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    real = RealPath(FolderOf(path));
    if (!real.empty()) return (real == "/" ? "" : real) + "/" + name;
    if (!path.empty() && path[0] == '/') return path;
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) != nullptr ? std::string(here) + "/" + path : path;
}

CValuesLock::Outcome CValuesLock::Take(const std::string& valuesPath, const char* program, std::string* why)
{
    Release();
    holderProgram.clear();
    holderProcess = 0;
    const std::string path = CanonicalValuesPath(valuesPath) + ".lock";
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (opened < 0) {
            Fail(why, "no lock can be made in " + FolderOf(path) + ": " + std::strerror(errno));
            return Outcome::Impossible;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) ReadHolder(opened);
            ::close(opened);
            if (error == EWOULDBLOCK) return Outcome::InUse;
            Fail(why, "no lock can be made on " + path + ": " + std::strerror(error));
            return Outcome::Impossible;
        }
        if (!StillNamed(opened, path)) {
            ::close(opened);
            continue;
        }
        const std::string holder = std::to_string(::getpid()) + "\n" + program + "\n";
        // Only informative: a lock file that cannot say who holds it still locks.
        const bool told = ::ftruncate(opened, 0) == 0 && ::pwrite(opened, holder.data(), holder.size(), 0) > 0;
        static_cast<void>(told);
        fd = opened;
        lockPath = path;
        return Outcome::Held;
    }
    Fail(why, "its lock file " + path + " keeps being removed and made again");
    return Outcome::Impossible;
}

void CValuesLock::Release()
{
    if (fd < 0) return;
    // Removed while still held: whoever opened it meanwhile sees it gone once the lock is
    // theirs, and makes a new one.
    ::unlink(lockPath.c_str());
    ::close(fd);
    fd = -1;
}

void CValuesLock::ReadHolder(int from)
{
    char text[128];
    const ssize_t length = ::pread(from, text, sizeof text - 1, 0);
    if (length <= 0) return;
    text[length] = '\0';
    char* end = nullptr;
    const long process = std::strtol(text, &end, 10);
    if (end == text || *end != '\n' || process <= 0 || process > INT_MAX) return;
    const char* name = end + 1;
    const char* nameEnd = std::strchr(name, '\n');
    if (nameEnd == nullptr) return;
    holderProcess = static_cast<int>(process);
    holderProgram.assign(name, nameEnd);
}

std::string CValuesLock::Holder() const
{
    if (holderProcess == 0) return "another program";
    return (holderProgram.empty() ? std::string("a program") : holderProgram) + " (process " +
           std::to_string(holderProcess) + ")";
}
