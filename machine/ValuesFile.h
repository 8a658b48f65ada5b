// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CMachine;

// The machine's long-term counters, the reels and the board, kept between runs as 25
// decimal lines ending in a check value. The window passes "KRVMvalues.ram".

// Reads the 25 values into their fields. A missing file reads nothing; once a read fails,
// every later field keeps the value it had. Always follow with CMachine::VerifyValues.
void LoadValues(CMachine& machine, const char* path);

// Computes the check value and writes the file. Never leaves a truncated file behind: the
// old file stays until the new one is complete. Returns false when nothing could be written.
bool SaveValues(CMachine& machine, const char* path);
