// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/runtime/UniformRandom.h"

#include <random>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

}  // namespace

double UniformRandom()
{
    // 53 random bits over 2^53: never 1.0, which some library distributions can return.
    std::mt19937& generator = Generator();
    const double high = static_cast<double>(generator() >> 5);
    const double low = static_cast<double>(generator() >> 6);
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

void SeedUniformRandom(std::uint32_t seed)
{
    Generator().seed(seed);
}
