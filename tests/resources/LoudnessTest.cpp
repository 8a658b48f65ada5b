// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/sounds/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;

std::vector<double> Tone(double frequency, double amplitude, double seconds, double silentAfter = 0)
{
    std::vector<double> samples(std::size_t(std::lround((seconds + silentAfter) * rate)));
    for (int n = 0; n < int(std::lround(seconds * rate)); ++n)
        samples[n] = amplitude * std::sin(2 * std::numbers::pi * frequency * n / rate);
    return samples;
}

// The reference points of the measure: a full-scale 997 Hz sine reads -3.01 LUFS, level moves it
// decibel for decibel, and the K-weighting hears 3 kHz 3.8 dB louder and 40 Hz 5.6 dB quieter
// (the response of the weighting's published 48 kHz coefficients).
TEST(Loudness, ReadsTheReferenceToneAndWeightsByPitch)
{
    struct Case {
        double frequency, amplitude, lufs, tolerance;
    };
    const Case cases[] = {
        {997, 1.0, -3.01, 0.05}, {997, 0.1, -23.01, 0.05}, {997, 0.01, -43.01, 0.05},
        {3000, 1.0, 0.11, 0.1},  {40, 1.0, -9.27, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Loudness(Tone(c.frequency, c.amplitude, 2.0), rate), c.lufs, c.tolerance)
            << c.frequency << " Hz at " << c.amplitude;
    EXPECT_NEAR(RmsLevel(Tone(997, 1.0, 2.0)), -3.01, 0.01);
}

// Silence after a sound hardly makes it quieter, where its RMS level falls by 6 dB: the gates
// leave out the blocks that hold nothing (the blocks that overlap the end still count). A sound
// shorter than a block is still measured, and silence reads the floor.
TEST(Loudness, GatesSilenceAndMeasuresShortSounds)
{
    const double tone = Loudness(Tone(997, 0.5, 1.0), rate);
    EXPECT_NEAR(Loudness(Tone(997, 0.5, 1.0, 3.0), rate), tone, 1.0);
    EXPECT_LT(RmsLevel(Tone(997, 0.5, 1.0, 3.0)), RmsLevel(Tone(997, 0.5, 1.0)) - 5);
    EXPECT_NEAR(Loudness(Tone(997, 0.5, 0.1), rate), tone, 0.1);
    EXPECT_EQ(Loudness(std::vector<double>(rate), rate), -70);
    EXPECT_EQ(Loudness({}, rate), -70);
}

}  // namespace
