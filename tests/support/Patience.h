// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// How long a test waits for what it waits for before it gives up. A test waits for an
// event (a window shown, a spin ended, a file written), never for a time: this only ends a
// wait that would never end, with the test saying what it waited for. A machine busy with
// other work, as a CI host beside a build or a developer's desktop often is, can take many
// times longer than a quiet one, so it is generous: a passing test never waits it out.
inline constexpr int patienceMilliseconds = 120000;
inline constexpr std::chrono::milliseconds patience{patienceMilliseconds};
