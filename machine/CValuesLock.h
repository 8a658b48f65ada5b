// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Who keeps a values file. Every save writes the whole file from the counters in memory, so
// two programs saving to one file lose each other's plays: only one may play on it at a
// time, the one that holds this lock, for as long as it runs.
//
// The lock is an advisory lock (flock) on a file of its own beside the values file,
// "KRVMvalues.ram.lock", never on the values file itself, which every save replaces by a
// new one. The kernel drops the lock the moment its holder ends, however it ends (SIGKILL,
// a crash, a power loss takes the lock with the kernel), so a lock left behind is never
// waited on and there is nothing stale to guess at: no process id that may have been
// reused, no age. It is plain C++, so the game and kavrim-sim take the very same lock.
// The holder writes its process id and program name into the file for whoever finds the
// file in use, and removes the file when it lets go.
class CValuesLock {
public:
    enum class Outcome {
        Held,        // this process keeps the values file until Release
        InUse,       // another program holds it; HolderProgram and HolderProcess say which
        Impossible,  // no lock can be made there (a folder that cannot be written): `why` says why
    };

    CValuesLock() = default;
    CValuesLock(const CValuesLock&) = delete;
    CValuesLock& operator=(const CValuesLock&) = delete;
    ~CValuesLock() { Release(); }

    // Takes the lock of the values file at `valuesPath` for `program`, at once or not at
    // all: never waits. Whatever lock this object held before is let go first.
    Outcome Take(const std::string& valuesPath, const char* program, std::string* why = nullptr);
    void Release();
    bool Held() const { return fd >= 0; }

    // Who holds the file, as its lock file says, after Take found it in use; empty and 0 when
    // the holder had not written itself in yet.
    const std::string& HolderProgram() const { return holderProgram; }
    int HolderProcess() const { return holderProcess; }
    // "kavrim-sim (process 1234)", or "another program" when the lock file does not say.
    std::string Holder() const;

private:
    void ReadHolder(int from);

    int fd = -1;
    std::string lockPath;
    std::string holderProgram;
    int holderProcess = 0;
};

// The values file as saves reach it, for telling whether two paths name the same file: the
// file a link names, or where nothing stands yet, the path in its folder's real place; the
// path made absolute as it is when even the folder is not there.
std::string CanonicalValuesPath(const std::string& path);
