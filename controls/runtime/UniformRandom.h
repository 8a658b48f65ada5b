// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <cstdint>

// The one uniform random source of every display in the process: values r with 0 <= r < 1.
// The displays only draw from it; it starts from a fixed state unless someone seeds it.
RUNTIME_EXPORT double UniformRandom();

// For tests that need the same draws on every run.
RUNTIME_EXPORT void SeedUniformRandom(std::uint32_t seed);
