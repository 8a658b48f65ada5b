// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <vector>

#include <QLoggingCategory>
#include <QString>

#include "platform/SoundMode.h"

// kavrim.sound: a sound that cannot be found or read is a warning, the output chosen info.
Q_DECLARE_LOGGING_CATEGORY(soundLog)

struct Mix_Chunk;

// The machine's sounds: wave files played by name, one at a time, on SDL2_mixer's own
// thread so that a sound goes on while a spin holds the window. Without an audio device
// the silent "dummy" output is used, so waiting for a sound takes just as long.
class CSound {
public:
    using Mode = SoundMode;
    static constexpr Mode Async = SoundMode::Async;
    static constexpr Mode Sync = SoundMode::Sync;
    static constexpr Mode Loop = SoundMode::Loop;

    CSound();
    ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Replaces the sound playing. Sync returns when the sound has ended; Loop repeats it
    // until stopped or replaced. A file that cannot be found or read plays nothing.
    void Play(const char* file, Mode mode);
    void Stop();

    // Where a file is looked for: beside the program, then in the installed data folder.
    // Empty when it is in neither.
    static QString Find(const char* file);

    // The SDL output in use ("pulseaudio", "alsa", "dummy"...), empty when there is none.
    const std::string& Driver() const { return driver; }

    // The latest calls asked, one line each ("jugar.wav Async", "stop"), for tests. Only
    // the last recordedCalls are kept, so a long game does not grow it.
    static constexpr std::size_t recordedCalls = 64;
    std::vector<std::string> calls;

private:
    void Record(std::string call);
    bool Open();
    Mix_Chunk* Load(const char* file);

    bool open = false;
    std::string driver;
    std::map<std::string, Mix_Chunk*> chunks;  // kept for the life of the window
};
