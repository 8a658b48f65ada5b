// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "machine/ValuesFile.h"

namespace {

// Makes the rename itself durable; a folder that cannot be synced only loses that.
void SyncFolderOf(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool MakeOutputFolder(const std::string& folder, std::string& why)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error to create_directories, so whether it can be written into is
    // asked separately. Making a file in a folder needs both the write and the search permission.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (!error) return true;
    why = "cannot write into " + folder + ": " + error.message();
    return false;
}

COutputFile::~COutputFile()
{
    Discard();
}

void COutputFile::Discard()
{
    if (file) std::fclose(file);
    file = nullptr;
    finished = false;
    // The two names are the same when the place is written directly, when Open failed and after
    // Place, and then nothing is removed. After a Discard written is empty, and unlinking an empty
    // path fails without touching a file.
    if (written != place) ::unlink(written.c_str());
    written.clear();
}

bool COutputFile::Open(const std::string& path, std::string& why)
{
    Discard();
    place = path;
    written = path;
    // A link is followed: the file it names is replaced, and the link stays.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* target = ::realpath(path.c_str(), nullptr)) {
            place = target;
            std::free(target);
        }
    }
    // A place that does not exist yet fails the stat and is made by way of the file beside it,
    // like a regular one.
    if (::stat(place.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        written = place;
        file = std::fopen(place.c_str(), "w");
    } else {
        // Beside it, under a name of this process's own; one left by a process killed under
        // the same number is taken over.
        written = place + ".new-" + std::to_string(::getpid());
        ::unlink(written.c_str());
        // O_EXCL and O_NOFOLLOW make the open fail if something took the name since the unlink,
        // rather than write into it. The umask narrows 0666 as it does for fopen.
        const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        file = fd < 0 ? nullptr : ::fdopen(fd, "w");
        if (fd >= 0 && !file) ::close(fd);
    }
    if (!file) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        written = place;  // nothing to remove
        return false;
    }
    return true;
}

bool COutputFile::Finish(std::string& why)
{
    if (!file) {
        why = "cannot write " + place + ": not open";
        return false;
    }
    const bool beside = written != place;
    // The order matters: fflush hands the buffer to the system, ferror finds a write that failed
    // earlier, and fsync then puts the whole on disk before Place may rename it. A pipe cannot be
    // synced, so what is written directly skips that step.
    bool ok = std::fflush(file) == 0 && !std::ferror(file) && (!beside || ::fsync(::fileno(file)) == 0);
    // Kept now, as fclose may overwrite errno; a failure of fclose is reported only when nothing
    // failed before it.
    int error = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    file = nullptr;
    if (!ok) {
        why = "cannot write " + place + ": " + std::strerror(error);
        Discard();
        return false;
    }
    finished = true;
    return true;
}

bool COutputFile::Place(std::string& why)
{
    if (!finished) {
        why = "cannot write " + place + ": not finished";
        return false;
    }
    // Cleared before anything can fail, so a second Place without a new Finish is refused.
    finished = false;
    if (written == place) return true;
    if (std::rename(written.c_str(), place.c_str()) != 0) {
        why = "cannot write " + place + ": " + std::strerror(errno);
        Discard();
        return false;
    }
    SyncFolderOf(place);
    // The file has left its temporary name, so Discard has nothing to remove from now on.
    written = place;
    return true;
}
