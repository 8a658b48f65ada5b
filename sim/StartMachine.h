// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "machine/CMachine.h"
#include "sim/SimOptions.h"

enum class StartRead {
    Ready,
    Unusable,  // the values file cannot be read (a folder, a pipe, no permission)
    TooLong,   // the run would count beyond the machine's 32-bit counters
};

// The machine every machine of a run starts from: what the values file keeps (a new machine
// when there is none, new counters when the file was edited, with `warning` saying so),
// with --bank added to the bank as if by earlier stakes. Otherwise `why` says why the run
// cannot start.
StartRead StartMachine(const SimOptions& options, CMachine& start, std::string& warning, std::string& why);
