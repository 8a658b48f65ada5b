// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-sounds DIR: synthesises the machine's nine wave files into DIR.

#include "platform/ToolArguments.h"
#include "resources/sounds/Voices.h"
#include "resources/sounds/WaveFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const int status =
        CheckToolArguments(argc, argv, "kavrim-sounds DIR\nSynthesises the machine's wave files into DIR.", 1, 1);
    if (status >= 0) return status;
    // Files are balanced by how loud they are heard, not by their peaks; no peak goes past
    // -1 dBFS, so a player's resampling does not clip.
    const double ceiling = 0.89;
    for (const Voice& voice : voices) {
        Samples samples = voice.make();
        if (!voice.loops) FadeEnds(samples, 0.005);
        const double reached = SetLoudness(samples, voice.loudness, ceiling);
        if (reached < voice.loudness - 0.1)
            std::fprintf(stderr, "kavrim-sounds: %s stops at its peak, %.1f LU under its loudness\n", voice.file,
                         voice.loudness - reached);
        const std::string path = std::string(argv[1]) + "/" + voice.file;
        if (!WriteWaveFile(path, samples, sampleRate)) {
            std::fprintf(stderr, "kavrim-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
