// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/sounds/Synth.h"

#include "resources/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Builds sounds by summing sine partials into a sample buffer, then shapes that buffer in place.
// Partial lists set a note's timbre; AddNote adds to what the buffer holds and never enlarges it,
// so it must be sized beforehand. SetLoudness measures the whole buffer, so notes added later
// change the level it set.
std::vector<Partial> SquarePartials(int highest)
{
    std::vector<Partial> partials;
    for (int k = 1; k <= highest; k += 2) partials.push_back({double(k), 1.0 / k});
    return partials;
}

std::vector<Partial> SawPartials(int highest)
{
    std::vector<Partial> partials;
    for (int k = 1; k <= highest; ++k) partials.push_back({double(k), 1.0 / k});
    return partials;
}

int SampleCount(double seconds)
{
    return int(std::lround(seconds * sampleRate));
}

void AddNote(Samples& out, const Note& note)
{
    const int first = SampleCount(note.start);
    const int count = SampleCount(note.length);
    const double twoPi = 2 * std::numbers::pi;
    double phase = 0;  // in cycles of the fundamental
    for (int n = 0; n < count && first + n < int(out.size()); ++n) {
        const double t = double(n) / sampleRate;
        double frequency = note.frequency;
        // Equal times give equal pitch steps: 440 gliding to 880 passes about 622 halfway.
        if (note.glideTo > 0) frequency *= std::pow(note.glideTo / note.frequency, t / note.length);
        frequency *= 1 + note.vibratoDepth * std::sin(twoPi * note.vibratoRate * t);

        double envelope = note.attack > 0 ? std::min(1.0, t / note.attack) : 1.0;
        if (note.decay > 0 && t > note.attack) envelope *= std::exp(-(t - note.attack) / note.decay);
        const double left = note.length - t;
        if (note.release > 0 && left < note.release) envelope *= std::max(0.0, left / note.release);
        // A depth of 0.5 swings the gain between 1 and 0.5, starting at 1.
        envelope *= 1 - note.tremoloDepth * 0.5 * (1 - std::cos(twoPi * note.tremoloRate * t));

        double value = 0;
        // Partials near or above half the sample rate would alias; testing per sample lets a
        // rising glide shed them as it goes.
        for (const Partial& p : note.partials)
            if (p.ratio * frequency < 0.45 * sampleRate) value += p.amplitude * std::sin(twoPi * p.ratio * phase);
        if (first + n >= 0) out[first + n] += note.gain * envelope * value;
        // Summed step by step because t times a changing frequency would give the wrong pitch
        // during glides and vibrato.
        phase += frequency / sampleRate;
        phase -= std::floor(phase);
    }
}

double CNoise::Next()
{
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 23) - 1.0;
}

double CNoise::Uniform(double low, double high)
{
    return low + (high - low) * (Next() + 1) / 2;
}

double SetLoudness(Samples& samples, double loudness, double peak)
{
    double highest = 0;
    for (double s : samples) highest = std::max(highest, std::abs(s));
    if (highest <= 0) return Loudness(samples, sampleRate);
    // The smaller gain wins, so the target may be missed: 6 dB more asks for about 2.0, but a
    // highest of 0.6 under a peak of 0.9 allows 1.5.
    const double gain = std::min(std::pow(10.0, (loudness - Loudness(samples, sampleRate)) / 20), peak / highest);
    for (double& s : samples) s *= gain;
    return Loudness(samples, sampleRate);
}

void FadeEnds(Samples& samples, double seconds)
{
    // Capped at half the buffer so the two ramps never overlap.
    const int count = std::min<int>(SampleCount(seconds), int(samples.size()) / 2);
    for (int i = 0; i < count; ++i) {
        const double gain = double(i) / count;
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}
