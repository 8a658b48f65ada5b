// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/sounds/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Sends the low byte first by masking and shifting, as wave files want, so the result does not
// depend on the host's byte order: 0x1234 goes out as 34 12.
void Put16(std::ofstream& out, std::uint16_t value)
{
    const char bytes[2] = {char(value & 0xff), char(value >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t value)
{
    Put16(out, std::uint16_t(value & 0xffff));
    Put16(out, std::uint16_t(value >> 16));
}

}  // namespace

bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts the bytes that follow this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);  // size of the format chunk
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, std::uint32_t(sampleRate));
    Put32(out, std::uint32_t(sampleRate * 2));  // bytes per second
    Put16(out, 2);                              // bytes per frame
    Put16(out, 16);                             // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (double s : samples) {
        // Scaling by 32767 maps -1 to -32767 and 1 to 32767, so a clamped sample fits in 16 bits.
        const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        Put16(out, std::uint16_t(std::int16_t(value)));
    }
    return bool(out);
}
