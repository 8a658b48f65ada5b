// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/sounds/Loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Wave {
    int format = 0, channels = 0, sampleRate = 0, bits = 0;
    std::vector<int> samples;
    bool valid = false;
};

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

// Reads a wave file chunk by chunk, as a player would.
Wave Read(const std::string& name)
{
    Wave wave;
    // A path, not a string added up: g++ 12 warns of a bound that concatenation does not
    // cross, for some lengths of the build folder's name.
    std::ifstream in(std::filesystem::path(KAVRIM_BIN_DIR) / name, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE" || Little(bytes, 4, 4) + 8 != bytes.size())
        return wave;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        if (at + 8 + size > bytes.size()) return wave;
        if (id == "fmt ") {
            wave.format = int(Little(bytes, at + 8, 2));
            wave.channels = int(Little(bytes, at + 10, 2));
            wave.sampleRate = int(Little(bytes, at + 12, 4));
            wave.bits = int(Little(bytes, at + 22, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(std::int16_t(Little(bytes, at + 8 + i, 2)));
            wave.valid = true;
        }
        at += 8 + size + (size & 1);
    }
    return wave;
}

double Seconds(const Wave& wave)
{
    return double(wave.samples.size()) / wave.sampleRate;
}

int Peak(const Wave& wave)
{
    int peak = 0;
    for (int s : wave.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

double PeakLevel(const Wave& wave)
{
    return 20 * std::log10(Peak(wave) / 32768.0);
}

std::vector<double> FullScale(const Wave& wave)
{
    std::vector<double> samples;
    samples.reserve(wave.samples.size());
    for (int s : wave.samples) samples.push_back(s / 32768.0);
    return samples;
}

// How the program plays a file, which decides what its level must match: a sound played once
// belongs to the balanced set, a loop also stays under the win, and the click of a stopping
// reel sits under the set.
enum class Kind { once, loop, click };

struct WaveCase {
    const char* file;
    double shortest, longest;  // seconds
    Kind kind;
};

const WaveCase waveCases[] = {
    {"jugar.wav", 0.3, 0.6, Kind::once},       {"premio.wav", 0.8, 1.3, Kind::once},
    {"loro.wav", 0.5, 0.9, Kind::once},        {"stop.wav", 0.04, 0.15, Kind::click},
    {"slot_payoff.wav", 1.0, 2.0, Kind::once}, {"juegosup.wav", 0.35, 0.7, Kind::once},
    {"Megapot.wav", 0.8, 1.5, Kind::loop},     {"sorpresa.wav", 1.0, 2.0, Kind::once},
    {"about.wav", 4.0, 8.0, Kind::loop},
};

void PrintTo(const WaveCase& c, std::ostream* out)
{
    *out << c.file;
}

class WaveFile : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveFile, IsMono16BitPcmOfItsLengthWithRoomAtThePeak)
{
    const WaveCase& c = GetParam();
    const Wave wave = Read(c.file);
    ASSERT_TRUE(wave.valid) << c.file;
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_TRUE(wave.sampleRate == 22050 || wave.sampleRate == 44100) << wave.sampleRate;
    EXPECT_GE(Seconds(wave), c.shortest);
    EXPECT_LE(Seconds(wave), c.longest);
    // A player that resamples or mixes the file must not clip it.
    EXPECT_LE(PeakLevel(wave), -1.0) << c.file;
}

// A sound that does not loop fades in and out; one that loops starts at zero, and its last
// sample leads back to the first with no bigger step than the tone itself makes, so the seam
// cannot click.
TEST_P(WaveFile, EndsMeetWithoutAClick)
{
    const WaveCase& c = GetParam();
    const Wave wave = Read(c.file);
    ASSERT_TRUE(wave.valid && wave.samples.size() > 2) << c.file;
    const int first = wave.samples.front(), last = wave.samples.back();
    int largestStep = 0;
    for (std::size_t i = 1; i < wave.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(wave.samples[i] - wave.samples[i - 1]));
    EXPECT_LE(std::abs(first), 330) << c.file;  // within 1 % of full scale
    if (c.kind == Kind::loop)
        EXPECT_LE(std::abs(last - first), largestStep) << c.file;
    else
        EXPECT_LE(std::abs(last), 330) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveFile, testing::ValuesIn(waveCases),
                         [](const testing::TestParamInfo<WaveCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

// The set is balanced by how loud each file is heard, not by its peak: every file but the click
// within 6 dB of the others, both in loudness and in plain RMS (what `sox FILE -n stats` shows),
// the loops no louder than the win, the click no louder than the quietest of the rest. The
// measured table is printed, so a drifting recipe shows which file moved.
TEST(WaveFiles, AreBalancedByLoudness)
{
    struct Level {
        const WaveCase* c;
        double loudness, rms, peak;
    };
    std::vector<Level> levels;
    std::string table = "file              LUFS   RMS dB  peak dB  crest\n";
    for (const WaveCase& c : waveCases) {
        const Wave wave = Read(c.file);
        ASSERT_TRUE(wave.valid) << c.file;
        const std::vector<double> samples = FullScale(wave);
        levels.push_back({&c, Loudness(samples, wave.sampleRate), RmsLevel(samples), PeakLevel(wave)});
        char line[100];
        std::snprintf(line, sizeof line, "%-16s %6.1f %7.1f %8.1f %6.2f\n", c.file, levels.back().loudness,
                      levels.back().rms, levels.back().peak,
                      std::pow(10.0, (levels.back().peak - levels.back().rms) / 20));
        table += line;
    }
    std::cout << table;

    const auto spread = [&](double Level::*measure) {
        double low = 200, high = -200;
        for (const Level& l : levels)
            if (l.c->kind != Kind::click) low = std::min(low, l.*measure), high = std::max(high, l.*measure);
        return high - low;
    };
    EXPECT_LE(spread(&Level::loudness), 6.0) << table;
    EXPECT_LE(spread(&Level::rms), 6.0) << table;

    const auto level = [&](const char* file) {
        return *std::find_if(levels.begin(), levels.end(),
                             [&](const Level& l) { return std::string(l.c->file) == file; });
    };
    const Level win = level("premio.wav");
    double quietest = 0;
    for (const Level& l : levels) {
        if (l.c->kind == Kind::loop) {
            EXPECT_LE(l.loudness, win.loudness) << l.c->file << "\n" << table;
            EXPECT_LE(l.rms, win.rms) << l.c->file << "\n" << table;
        }
        if (l.c->kind != Kind::click) quietest = std::min(quietest, l.loudness);
    }
    EXPECT_LE(level("stop.wav").loudness, quietest) << table;
}

}  // namespace
