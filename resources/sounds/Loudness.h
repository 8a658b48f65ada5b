// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// How loud a sound is heard, in LUFS (ITU-R BS.1770): the mean power after the ear's
// K-weighting (a high shelf of +4 dB above 2 kHz and a low cut below 40 Hz), over 400 ms blocks
// that overlap by three quarters, gated so that near-silence does not count. A sound shorter
// than a block is one block. Samples in -1..1; -70 for silence. A full-scale 1 kHz sine reads
// about -3 LUFS.
double Loudness(const std::vector<double>& samples, int sampleRate);

// Plain RMS level in dBFS (full scale 1): what `sox FILE -n stats` calls RMS lev dB.
double RmsLevel(const std::vector<double>& samples);
