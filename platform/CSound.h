// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QLoggingCategory>
#include <QString>
#include <QTimer>

#include "platform/SoundMode.h"

// kavrim.sound: a sound that cannot be found or read is a warning, the output chosen info.
Q_DECLARE_LOGGING_CATEGORY(soundLog)

// The machine's sounds: wave files played by name, one at a time, on SDL2_mixer's own
// thread, so that a sound goes on whatever the window does meanwhile. The output is opened when
// a sound is due and closed a little after the last one has ended, so an idle machine
// keeps no audio stream running. Without an output (none at all, a sound server gone,
// sound switched off) the machine plays on silently and a sound it waits for takes just
// as long; an output that comes back is used again.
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

    // Replaces the sound playing, and says how long it lasts. Loop repeats it until stopped
    // or replaced. Sync plays as Async does: a sequence that waits for its end waits out
    // that length (and Sounding), and a silent machine waits just as long. A file that
    // cannot be found or read plays nothing and lasts nothing.
    std::chrono::microseconds Play(const char* file, Mode mode);
    // The output still plays the last sound: it lets go of it a little after its length.
    bool Sounding() const;
    // Loads the sound library (platform/SoundLibrary.h) on a thread of its own, so that the
    // first sound finds it there; the first Play loads it otherwise.
    void LoadLibraryAside();
    void Stop();

    // The player's choices: sound on or off, and its volume in percent. Off, every sound
    // keeps its length and the output is let go; a loop still due starts again when on.
    void SetEnabled(bool on);
    void SetVolume(int percent);
    bool Enabled() const { return enabled; }
    int Volume() const { return volume; }

    // Where a file is looked for: beside the program, then in the installed data folder.
    // Empty when it is in neither.
    static QString Find(const char* file);

    // The SDL output open now ("pulseaudio", "alsa", "dummy"...), empty when there is none.
    const std::string& Driver() const { return driver; }
    bool OutputOpen() const { return open; }

    // How long the output stays open once nothing plays, and how long a failed opening is
    // left before the next sound tries again.
    std::chrono::milliseconds closeAfter{2000};
    std::chrono::milliseconds retryAfter{3000};
    // Whether the open output has gone (its sound server ended); tests put their own here.
    std::function<bool()> outputLost;

    // The latest calls asked, one line each ("jugar.wav Async", "stop"), for tests. Only
    // the last recordedCalls are kept, so a long game does not grow it.
    static constexpr std::size_t recordedCalls = 64;
    std::vector<std::string> calls;

private:
    struct Wave;

    void Record(std::string call);
    Wave* Load(const char* file);
    bool OpenOutput();
    void CloseOutput();
    void StopAudio();
    bool Start(Wave& wave, bool looped);
    void CloseWhenQuiet(std::chrono::milliseconds after);
    void OnCloseTimer();

    bool enabled = true;
    int volume = 100;
    // SDL's audio stays started between outputs, so that opening one is quick; it is
    // started afresh after a failure, to choose the output again.
    bool audioStarted = false;
    bool open = false;
    std::string driver;
    std::string loopFile;  // the looped sound due, to start again when sound comes back on
    bool silenceReported = false;
    std::chrono::steady_clock::time_point lastFailure{};
    bool failedBefore = false;
    QTimer closeTimer;
    std::thread libraryLoader;
    std::map<std::string, std::unique_ptr<Wave>> waves;  // kept for the life of the window
};
