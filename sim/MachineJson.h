// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "machine/CMachine.h"
#include "sim/CSimulator.h"
#include "sim/Json.h"

// A machine stopped between two plays as a checkpoint keeps it: every field of CMachine
// under its own name but the message line, which only the window shows, and all its run
// holds besides (the figures so far, the random source, the game timer).
Json MachineStateJson(const CMachine& machine);
// False with the first field missing, or not a number of its kind, named in `missing`.
bool ReadMachineState(const Json& state, CMachine& machine, std::string& missing);

Json RunStateJson(const CSimulator::Resumable& run);
bool ReadRunState(const Json& state, CSimulator::Resumable& run, std::string& missing);
