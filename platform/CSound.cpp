// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CSound.h"

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>

Q_LOGGING_CATEGORY(soundLog, "kavrim.sound", QtWarningMsg)

namespace {

constexpr int channel = 0;  // one sound at a time
constexpr int outputRate = 44100;

// Each missing or unreadable file is reported once, not at every play.
void ReportOnce(const char* file, const char* what)
{
    static std::set<std::string> reported;
    if (reported.insert(file).second) qCWarning(soundLog, "%s: %s", file, what);
}

}  // namespace

CSound::CSound()
{
    open = Open();
}

CSound::~CSound()
{
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// The sound libraries below SDL report every device they fail to open on the error
// output; a machine without sound card is normal here, so they are kept quiet meanwhile.
class QuietErrorOutput {
public:
    QuietErrorOutput() : saved(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietErrorOutput()
    {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

}  // namespace

bool CSound::Open()
{
    QuietErrorOutput quiet;
    // SDL would otherwise take over SIGINT and SIGTERM, and the window would no longer end
    // when asked to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto tryOpen = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(outputRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        const char* name = SDL_GetCurrentAudioDriver();
        driver = name != nullptr ? name : "";
        Mix_AllocateChannels(1);
        return true;
    };
    if (tryOpen()) {
        qCInfo(soundLog, "sound output: %s", driver.c_str());
        return true;
    }
    // No usable device: the silent output keeps every sound's duration.
    qCInfo(soundLog, "no sound device: playing on the silent output");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (tryOpen()) return true;
    qCWarning(soundLog, "no sound output at all: %s", SDL_GetError());
    return false;
}

void CSound::Record(std::string call)
{
    if (calls.size() == recordedCalls) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}

QString CSound::Find(const char* file)
{
    const QString name = QString::fromLocal8Bit(file);
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString& folder : {programFolder, programFolder + "/../share/games/kavrim"}) {
        const QFileInfo candidate(folder + "/" + name);
        if (candidate.isFile()) return candidate.absoluteFilePath();
    }
    return {};
}

Mix_Chunk* CSound::Load(const char* file)
{
    auto known = chunks.find(file);
    if (known != chunks.end()) return known->second;
    // A missing file is looked for again next time: it may have been put back.
    const QString path = Find(file);
    if (path.isEmpty()) {
        ReportOnce(file, "not found beside the program nor in the data folder");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.toLocal8Bit().constData());
    if (chunk == nullptr) {
        ReportOnce(file, Mix_GetError());
        return nullptr;
    }
    chunks[file] = chunk;
    return chunk;
}

void CSound::Play(const char* file, Mode mode)
{
    static const char* const modeNames[] = {"Async", "Sync", "Loop"};
    Record(std::string(file) + " " + modeNames[static_cast<int>(mode)]);
    if (!open) return;
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = Load(file);
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(channel, chunk, mode == Loop ? -1 : 0) < 0) return;
    if (mode != Sync) return;

    // Wait for the sound's own length, whatever the output does with it, and then for the
    // output to let go of it.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const auto length = std::chrono::microseconds(
        bytesPerFrame > 0 && frequency > 0 ? 1000000LL * chunk->alen / bytesPerFrame / frequency : 0);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(start + length);
    const auto giveUp = start + length + std::chrono::milliseconds(200);
    while (Mix_Playing(channel) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void CSound::Stop()
{
    Record("stop");
    if (open) Mix_HaltChannel(channel);
}
