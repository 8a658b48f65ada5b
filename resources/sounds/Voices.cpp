// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/sounds/Voices.h"

#include <cmath>
#include <numbers>

namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Pitch(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A small metal ping: inharmonic partials that die quickly, like a coin on a tray.
Note Ping(double start, double frequency, double gain, double decay)
{
    Note ping;
    ping.start = start;
    ping.length = decay * 6;
    ping.frequency = frequency;
    ping.gain = gain;
    ping.attack = 0.0008;
    ping.decay = decay;
    ping.release = 0.004;
    ping.partials = {{1, 1}, {2.76, 0.5}, {5.40, 0.25}, {8.93, 0.1}};
    return ping;
}

// A coin drop, then the motor whirr of the reels starting.
Samples Jugar()
{
    Samples out(SampleCount(0.42));
    AddNote(out, Ping(0.0, 2640, 1.0, 0.03));
    AddNote(out, Ping(0.07, 3150, 0.8, 0.03));
    Note whirr;
    whirr.start = 0.13;
    whirr.length = 0.29;
    whirr.frequency = 70;
    whirr.glideTo = 240;
    whirr.gain = 0.35;
    whirr.attack = 0.06;
    whirr.release = 0.06;
    whirr.tremoloRate = 34;
    whirr.tremoloDepth = 0.5;
    whirr.partials = SawPartials(24);
    AddNote(out, whirr);
    return out;
}

// A bright major arpeggio, C5 E5 G5 C6, the last note ringing.
Samples Premio()
{
    Samples out(SampleCount(1.0));
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Note note;
        note.start = 0.12 * i;
        note.length = i < 3 ? 0.2 : 0.64;
        note.frequency = Pitch(notes[i]);
        note.attack = 0.004;
        note.decay = i < 3 ? 0.11 : 0.22;
        note.release = i < 3 ? 0.03 : 0.1;
        note.vibratoRate = i < 3 ? 0 : 6;
        note.vibratoDepth = 0.004;
        note.partials = SquarePartials(9);
        AddNote(out, note);
    }
    return out;
}

// A losing "wah-wah": two falling, slightly detuned notes through an opening and closing filter.
Samples Loro()
{
    Samples out(SampleCount(0.7));
    struct Wah {
        double start, length;
        int from;
        double fall;
    };
    const Wah wahs[] = {{0.0, 0.31, 67, 0.94}, {0.33, 0.37, 63, 0.86}};
    for (const Wah& wah : wahs) {
        Samples voice(out.size());
        for (double detune : {-0.006, 0.006}) {
            Note note;
            note.start = wah.start;
            note.length = wah.length;
            note.frequency = Pitch(wah.from) * (1 + detune);
            note.glideTo = note.frequency * wah.fall;
            note.gain = 0.5;
            note.attack = 0.02;
            note.release = 0.08;
            note.partials = SawPartials(30);
            AddNote(voice, note);
        }
        const int first = SampleCount(wah.start);
        const int count = SampleCount(wah.length);
        // The filter runs on past the note while its ringing dies away.
        Filter(voice, first, count + SampleCount(0.06), 3.0, 0, [&](int i) {
            const double x = double(i - first) / count;  // 0..1 through the note
            return 300 + 1900 * std::sin(3.14159 * std::min(1.0, x * 1.4));
        });
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += voice[i];
    }
    return out;
}

// A clean mechanical click: a tick of noise, a small metal ring and a soft thump.
Samples Stop()
{
    Samples out(SampleCount(0.08));
    CNoise noise(7);
    for (int i = 0; i < SampleCount(0.003); ++i) out[i] = noise.Next() * (1 - double(i) / SampleCount(0.003));
    Filter(out, 0, int(out.size()), 1.0, 2, [](int) { return 2500.0; });
    Note ring = Ping(0.0, 1900, 0.5, 0.008);
    AddNote(out, ring);
    Note thump;
    thump.length = 0.06;
    thump.frequency = 170;
    thump.glideTo = 110;
    thump.gain = 0.6;
    thump.attack = 0.001;
    thump.decay = 0.012;
    AddNote(out, thump);
    return out;
}

// Coins paying out: a quick, irregular run of pings over a faint rattle.
Samples SlotPayoff()
{
    const double length = 1.6;
    Samples out(SampleCount(length));
    CNoise random(2002);
    for (double t = 0.0; t < 1.38; t += random.Uniform(0.022, 0.085))
        AddNote(out, Ping(t, random.Uniform(2300, 4300), random.Uniform(0.45, 1.0), random.Uniform(0.018, 0.045)));
    Samples rattle(out.size());
    CNoise hiss(99);
    double flicker = 0;
    for (std::size_t i = 0; i < rattle.size(); ++i) {
        if (i % 220 == 0) flicker = hiss.Uniform(0.2, 1.0);
        const double t = double(i) / sampleRate;
        rattle[i] = hiss.Next() * flicker * 0.12 * std::min(1.0, (length - t) / 0.3);
    }
    Filter(rattle, 0, int(rattle.size()), 1.5, 1, [](int) { return 5200.0; });
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += rattle[i];
    return out;
}

// The upper game starting: a rising three-note chime.
Samples JuegoSup()
{
    Samples out(SampleCount(0.5));
    const int notes[] = {79, 83, 86};
    for (int i = 0; i < 3; ++i) {
        Note chime;
        chime.start = 0.1 * i;
        chime.length = 0.5 - chime.start;
        chime.frequency = Pitch(notes[i]);
        chime.attack = 0.002;
        chime.decay = 0.2;
        chime.release = 0.06;
        chime.partials = {{1, 1}, {2, 0.35}, {3, 0.15}, {4.2, 0.08}};
        AddNote(out, chime);
    }
    return out;
}

// The megapot siren: two tones in turn, a quarter second each, with a glide between them. The
// level swells through each tone and dips in the glides, so the siren wails rather than buzzes
// while it waits for the player. The pitch swings symmetrically about 770 Hz, so one second holds
// exactly 770 cycles, and the swell repeats every half second: the loop seam falls on a zero
// crossing with the phase and the level where the file starts.
Samples Megapot()
{
    Samples out(SampleCount(1.0));
    const double twoPi = 2 * std::numbers::pi;
    double phase = 0;  // cycles
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / sampleRate;
        const double cycle = std::sin(twoPi * 2 * t);  // 1 in the low tone, -1 in the high one
        const double swing = std::tanh(5 * cycle) / std::tanh(5.0);
        const double frequency = 770 - 110 * swing;
        const double swell = 0.3 + 0.7 * cycle * cycle;
        out[n] =
            swell * (std::sin(twoPi * phase) + 0.22 * std::sin(3 * twoPi * phase) + 0.07 * std::sin(5 * twoPi * phase));
        phase += frequency / sampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// A short fanfare: three rising notes, then a held major chord.
Samples Sorpresa()
{
    Samples out(SampleCount(1.6));
    const int calls[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        Note call;
        call.start = 0.15 * i;
        call.length = 0.14;
        call.frequency = Pitch(calls[i]);
        call.attack = 0.015;
        call.release = 0.03;
        call.partials = SawPartials(14);
        AddNote(out, call);
    }
    for (int midi : {60, 72, 76, 79, 84}) {
        Note held;
        held.start = 0.45;
        held.length = 1.15;
        held.frequency = Pitch(midi);
        held.gain = midi == 60 ? 0.6 : 0.45;
        held.attack = 0.03;
        held.decay = 1.2;
        held.release = 0.35;
        held.vibratoRate = 5.5;
        held.vibratoDepth = 0.005;
        held.partials = SawPartials(12);
        AddNote(out, held);
    }
    Filter(out, 0, int(out.size()), 0.8, 0, [](int) { return 3800.0; });
    return out;
}

// The about tune: eight bars on a soft, music-box tone, ending on the note it began with; every
// note has died away before the seam, so the loop starts and ends in silence.
Samples About()
{
    const double bar = 0.75;
    const double beat = bar / 4;
    Samples out(SampleCount(8 * bar));
    // Melody as (MIDI note, beats); 0 is a rest.
    const int melody[][2] = {
        {72, 1}, {76, 1}, {79, 1}, {76, 1}, {77, 1}, {81, 1}, {79, 2}, {76, 1}, {79, 1}, {84, 1},
        {79, 1}, {81, 1}, {77, 1}, {74, 2}, {72, 1}, {76, 1}, {79, 1}, {76, 1}, {77, 1}, {81, 1},
        {84, 1}, {81, 1}, {79, 1}, {77, 1}, {76, 1}, {74, 1}, {72, 3}, {0, 1},
    };
    double t = 0;
    for (const auto& step : melody) {
        if (step[0] != 0) {
            Note note;
            note.start = t;
            note.length = step[1] * beat;
            note.frequency = Pitch(step[0]);
            note.gain = 0.8;
            note.attack = 0.006;
            note.decay = 0.3;
            note.release = 0.04;
            note.partials = {{1, 1}, {2, 0.22}, {3, 0.05}};
            AddNote(out, note);
        }
        t += step[1] * beat;
    }
    const int bass[] = {48, 53, 48, 50, 48, 53, 55, 48};
    for (int i = 0; i < 8; ++i) {
        Note note;
        note.start = i * bar;
        note.length = bar;
        note.frequency = Pitch(bass[i]);
        note.gain = 0.45;
        note.attack = 0.01;
        note.decay = 0.35;
        note.release = 0.08;
        note.partials = {{1, 1}, {2, 0.3}};
        AddNote(out, note);
    }
    return out;
}

}  // namespace

// The set shares one loudness; the click of a stopping reel sits under it, and the two loops,
// which play for as long as the player lets them, sit under the win they follow.
const Voice voices[9] = {
    {"jugar.wav", Jugar, false, -14},
    {"premio.wav", Premio, false, -14},
    {"loro.wav", Loro, false, -14},
    {"stop.wav", Stop, false, -19},
    {"slot_payoff.wav", SlotPayoff, false, -14},
    {"juegosup.wav", JuegoSup, false, -14},
    {"Megapot.wav", Megapot, true, -16},
    {"sorpresa.wav", Sorpresa, false, -14},
    {"about.wav", About, true, -17},
};
