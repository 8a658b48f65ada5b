// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>

// A file written beside its place and renamed over it once whole and on disk, as the values
// file is saved: whoever reads the place finds the old file or the new one, never a part of
// one, and a writer that fails or is stopped leaves the old file as it was and nothing
// beside it. What stands at the place and is not a regular file (a pipe, /dev/stdout) is
// written as it is.
// Makes the folder the files of --csv or --report go into, and the folders above it; false
// with the reason in why when it cannot be made or written into.
bool MakeOutputFolder(const std::string& folder, std::string& why);

class COutputFile {
public:
    COutputFile() = default;
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;
    // What was not put in place is removed.
    ~COutputFile();

    // Opens the file to write; false with the reason in why.
    bool Open(const std::string& path, std::string& why);
    std::FILE* File() const { return file; }
    // Flushes the file and puts it on disk (Finish), then in its place (Place); false with
    // the reason in why, the place left as it was. Several files are finished first and
    // placed together.
    bool Finish(std::string& why);
    bool Place(std::string& why);
    bool Commit(std::string& why) { return Finish(why) && Place(why); }

private:
    void Discard();

    std::FILE* file = nullptr;
    std::string place;    // where it goes
    std::string written;  // where it is written: beside it, or the place itself
    bool finished = false;
};
