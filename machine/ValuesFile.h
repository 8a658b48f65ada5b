// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class CMachine;

// The machine's long-term counters, the reels and the board, kept between runs as 25
// decimal lines ending in a check value, in a file named valuesFileName.

// The values file's name, wherever it is kept.
inline constexpr const char* valuesFileName = "KRVMvalues.ram";

// What a load found at the path.
enum class ValuesLoad {
    Read,      // a regular file, read (whether its values verify is VerifyValues' question)
    Missing,   // nothing there: the machine starts new
    Unusable,  // something that is not a regular file, or cannot be opened: left as it is
};

// Reads the 25 values into their fields. A missing file reads nothing; once a read fails,
// every later field keeps the value it had. Always follow with CMachine::VerifyValues.
// Never waits on what is not a regular file (a named pipe, a device): nothing is read from
// it and `why`, when given, says in a few words what stands in the way.
ValuesLoad LoadValues(CMachine& machine, const char* path, std::string* why = nullptr);

// Computes the check value and writes the file. Never leaves a truncated file behind: the
// old file stays, byte for byte, until the new one is complete and on disk, and nothing is
// left beside it when the new one cannot be written (a full disk, a file size limit). A
// link is followed and the file it names is replaced; what is not a regular file is never
// replaced. Returns false when nothing could be written, with the reason in `why`.
bool SaveValues(CMachine& machine, const char* path, std::string* why = nullptr);

// The folder a path stands in: "." for a bare name, "/" at the top.
std::string FolderOf(const std::string& path);

// Makes the folder that the values file at `path` goes in, with every missing folder above
// it. Returns false when one cannot be made, with `why` naming that folder and the reason
// ("cannot make the folder /home/ana/.local/state: Permission denied").
bool MakeValuesFolder(const char* path, std::string* why = nullptr);
