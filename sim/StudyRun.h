// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "sim/CHall.h"
#include "sim/SimOptions.h"

// One player's run of a hall (a hall of one is a machine alone): what a comparison sets
// side by side, and what the CSV files and the page are made from.
struct StudyRun {
    std::string player;  // as the user writes it: "--gamble-to 4 --hold best", or "default"
    SimOptions options;
    HallFigures figures;
};
