// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Measures the level of a run of samples. Loudness passes each sample through two filters in
// series, squares the result, averages it over overlapping blocks, then averages the blocks that
// clear two gates; RmsLevel skips both filters and gates. Filters are built afresh on each call,
// so nothing carries over between calls.
constexpr double silence = -70;  // LUFS; also the absolute gate

// Coefficients are already divided by a0. z1 and z2 carry over from sample to sample, so samples
// must be fed in order, one instance per signal.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double Run(double x)
    {
        const double y = b0 * x + z1;
        // Needs the previous z2, so it runs before z2 is updated.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting, designed for any sample rate from their analogue
// prototypes (at 48 kHz they give the coefficients printed in BS.1770).
Biquad HighShelf(int sampleRate)
{
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / sampleRate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad LowCut(int sampleRate)
{
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / sampleRate);
    const double a0 = 1 + k / q + k * k;
    // The numerator sums to 1 - 2 + 1 = 0, so a constant offset dies away instead of counting as
    // loudness.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare)
{
    return meanSquare > 0 ? std::max(silence, -0.691 + 10 * std::log10(meanSquare)) : silence;
}

}  // namespace

double Loudness(const std::vector<double>& samples, int sampleRate)
{
    if (samples.empty()) return silence;
    Biquad shelf = HighShelf(sampleRate), cut = LowCut(sampleRate);
    std::vector<double> power(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = cut.Run(shelf.Run(samples[i]));
        power[i] = weighted * weighted;
    }

    const std::size_t block = std::min(samples.size(), std::size_t(std::lround(0.4 * sampleRate)));
    // At least 1, or a block under four samples would never advance. At 48 kHz a block is 19200
    // samples and the step 4800, so one second gives 7 blocks.
    const std::size_t step = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= power.size(); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / block);
    }

    // Absolute gate, then a relative gate 10 LU under the loudness of what passed the first.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (Lufs(b) > gate) sum += b, ++count;
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = gatedMean(silence);
    if (ungated <= 0) return silence;
    // With a first mean of -20, only blocks above -30 count here.
    return Lufs(gatedMean(Lufs(ungated) - 10));
}

double RmsLevel(const std::vector<double>& samples)
{
    double sum = 0;
    for (double s : samples) sum += s * s;
    // The zero-sum case also covers an empty vector, so the division never sees a size of 0.
    return sum > 0 ? 10 * std::log10(sum / double(samples.size())) : -200;
}
