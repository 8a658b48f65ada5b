// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Writes samples in -1..1 as a 16-bit PCM mono wave file; false when it cannot be written.
bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate);
