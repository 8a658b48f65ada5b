// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// A few building blocks for the machine's sounds: additive notes with glides and envelopes,
// noise, a resonant filter, loudness and fades. Everything is deterministic, so every build
// writes the same files.

inline constexpr int sampleRate = 44100;
using Samples = std::vector<double>;

struct Partial {
    double ratio;  // of the note's frequency
    double amplitude;
};

// Odd harmonics falling as 1/k: a square-ish, bright tone.
std::vector<Partial> SquarePartials(int highest);
// Every harmonic falling as 1/k: a brassy, buzzy tone.
std::vector<Partial> SawPartials(int highest);

struct Note {
    double start = 0;     // seconds
    double length = 0.1;  // seconds; the note is silent after it
    double frequency = 440;
    double glideTo = 0;  // end frequency of an exponential glide; 0 none
    double gain = 1;
    double attack = 0.005;                     // linear rise, seconds
    double decay = 0;                          // time constant of the exponential fall after the attack; 0 holds
    double release = 0.01;                     // linear fall to silence at the end of the note, seconds
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, fraction of the frequency
    double tremoloRate = 0, tremoloDepth = 0;  // Hz, fraction of the amplitude
    std::vector<Partial> partials{{1, 1}};
};

int SampleCount(double seconds);
void AddNote(Samples& out, const Note& note);

// Deterministic white noise in -1..1.
class CNoise {
public:
    explicit CNoise(unsigned seed) : state(seed) {}
    double Next();
    double Uniform(double low, double high);

private:
    unsigned state;
};

// Scales the samples to a loudness in LUFS, but never past a peak (full scale 1); returns the
// loudness reached.
double SetLoudness(Samples& samples, double loudness, double peak);
void FadeEnds(Samples& samples, double seconds);

// A state-variable filter run over [first, first + count); cutoff(i) gives the cutoff in Hz
// for sample i. mode 0 low pass, 1 band pass, 2 high pass.
template <typename Cutoff>
void Filter(Samples& samples, int first, int count, double resonance, int mode, Cutoff cutoff)
{
    double low = 0, band = 0;
    const double damping = 1.0 / std::max(0.5, resonance);
    const int last = std::min<int>(int(samples.size()), first + count);
    for (int i = std::max(0, first); i < last; ++i) {
        const double f = 2 * std::sin(std::numbers::pi * std::min(cutoff(i), sampleRate / 6.0) / sampleRate);
        const double high = samples[i] - low - damping * band;
        band += f * high;
        low += f * band;
        samples[i] = mode == 0 ? low : mode == 1 ? band : high;
    }
}
