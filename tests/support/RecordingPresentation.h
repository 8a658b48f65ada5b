// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A presentation and eleven displays that only write down what they are asked to do, one
// line per call, so a test can read back exactly what a handler drew, played, showed and
// saved. Animation frames are counted, not recorded line by line.

#include <algorithm>
#include <string>
#include <vector>

#include "game/CKavrimGame.h"

struct CallLog {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    void Clear() { lines.clear(); }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    // Lines that start with prefix, in order.
    std::vector<std::string> StartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) found.push_back(l);
        return found;
    }
};

class RecordingDisplay : public IDisplay {
public:
    RecordingDisplay(CallLog& log, std::string name) : log(log), name(std::move(name)) {}

    std::string lastText;  // the last text given, whatever happened after

    short numLed(short val) override { return Add("numLed " + std::to_string(val)); }
    short text(const char* val) override
    {
        lastText = val;
        return Add("text \"" + lastText + "\"");
    }
    short Speed(short val) override { return Add("Speed " + std::to_string(val)); }
    short Show() override { return Add("Show"); }
    short Scroll() override { return Add("Scroll"); }
    short Appear() override { return Add("Appear"); }
    short Rand() override { return Add("Rand"); }
    short Color(const char* col) override { return Add(std::string("Color \"") + col + "\""); }

private:
    short Add(const std::string& call)
    {
        log.Add(name + "." + call);
        return 0;
    }
    CallLog& log;
    std::string name;
};

class RecordingPresentation : public IPresentation {
public:
    CallLog log;
    int frames = 0;  // FrameDone calls
    long long frameMicroseconds = 0;
    std::time_t seconds = 1000000;  // what CurrentSeconds answers
    int secondsPerCall = 0;         // added after each CurrentSeconds, to fake a slow spin

    RecordingDisplay messageDisplay{log, "message"};
    RecordingDisplay lampDisplays[5] = {{log, "lamp1"}, {log, "lamp2"}, {log, "lamp3"}, {log, "lamp4"}, {log, "lamp5"}};
    RecordingDisplay prizeDisplay{log, "prize"};
    RecordingDisplay megapotDisplay{log, "megapot"};
    RecordingDisplay bonusDisplay{log, "bonus"};
    RecordingDisplay paidDisplay{log, "paid"};
    RecordingDisplay playedDisplay{log, "played"};

    DisplaySet Displays()
    {
        return DisplaySet::Of(messageDisplay, lampDisplays, prizeDisplay, megapotDisplay, bonusDisplay, paidDisplay,
                              playedDisplay);
    }

    void DrawPicture(int resource, int x, int y) override
    {
        log.Add("DrawPicture " + std::to_string(resource) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void DrawStripWindow(int resource, int offset, int x, int y) override
    {
        ++stripWindows;
        lastStrip = "DrawStripWindow " + std::to_string(resource) + " " + std::to_string(offset) + " " +
                    std::to_string(x) + " " + std::to_string(y);
    }
    void FrameDone(int microseconds) override
    {
        ++frames;
        frameMicroseconds += microseconds;
    }
    bool animates = true;
    bool Animates() const override { return animates; }
    bool shows = true;  // read once, by the game's constructor
    bool Shows() const override { return shows; }
    std::time_t CurrentSeconds() override
    {
        std::time_t now = seconds;
        seconds += secondsPerCall;
        return now;
    }
    void PlaySound(const char* file, SoundMode mode) override
    {
        const char* modes[] = {"Async", "Sync", "Loop"};
        log.Add(std::string("PlaySound ") + file + " " + modes[static_cast<int>(mode)]);
    }
    void StopSound() override { log.Add("StopSound"); }
    void StartTimer(int periodMs) override { log.Add("StartTimer " + std::to_string(periodMs)); }
    void StopTimer() override { log.Add("StopTimer"); }
    void EnablePlayButton(bool enable) override { log.Add(enable ? "EnablePlayButton 1" : "EnablePlayButton 0"); }
    void EnableGameButtons(bool enable) override { log.Add(enable ? "EnableGameButtons 1" : "EnableGameButtons 0"); }
    void SetReelButtonCaptions(const char* caption) override { log.Add(std::string("Captions \"") + caption + "\""); }
    void SaveValues() override { log.Add("SaveValues"); }

    int stripWindows = 0;   // strip windows drawn by spins and rolls
    std::string lastStrip;  // the last of them
};
