// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CSound.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/SoundLibrary.h"

Q_LOGGING_CATEGORY(soundLog, "kavrim.sound", QtWarningMsg)

namespace {

constexpr int channel = 0;  // one sound at a time
// The output's one format, whatever the device wants (SDL converts): the converted waves
// then stay good from one opening to the next.
constexpr int outputRate = 44100;
constexpr Uint16 outputFormat = AUDIO_S16SYS;
constexpr int outputChannels = 2;
constexpr int bytesPerFrame = 2 * outputChannels;
// About 23 ms a buffer: a sound starts at once and the mixer wakes seldom.
constexpr int outputFrames = 1024;

// Each missing or unreadable file is reported once, not at every play.
void ReportOnce(const char* file, const char* what)
{
    static std::set<std::string> reported;
    if (reported.insert(file).second) qCWarning(soundLog, "%s: %s", file, what);
}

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

// Every call is made once the sound library is known to be there: with an output open, or
// after SoundLibrary() has answered.
const CSoundLibrary& Sdl()
{
    return *SoundLibrary();
}

// SDL keeps calling the mixer of an output whose device or server has gone, but marks it
// stopped; the mixer's is the only output this program opens.
bool SdlOutputLost()
{
    constexpr SDL_AudioDeviceID mostDevices = 16;
    for (SDL_AudioDeviceID id = 1; id <= mostDevices; ++id)
        if (Sdl().SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return false;
    return true;
}

}  // namespace

// A wave file converted once to the output's format, so that it outlives the output and
// gives its length without one.
struct CSound::Wave {
    std::vector<Uint8> samples;
    Mix_Chunk chunk{};
    std::chrono::microseconds length{};
};

CSound::CSound()
{
    closeTimer.setSingleShot(true);
    QObject::connect(&closeTimer, &QTimer::timeout, [this]() { OnCloseTimer(); });
}

CSound::~CSound()
{
    if (libraryLoader.joinable()) libraryLoader.join();
    CloseOutput();
    StopAudio();
}

void CSound::LoadLibraryAside()
{
    if (!libraryLoader.joinable()) libraryLoader = std::thread([]() { SoundLibrary(); });
}

bool CSound::OpenOutput()
{
    if (open) {
        if (!(outputLost ? outputLost() : SdlOutputLost())) return true;
        qCWarning(soundLog, "the sound output %s has gone: opening it again", driver.c_str());
        CloseOutput();
        StopAudio();
        failedBefore = false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (failedBefore && now - lastFailure < retryAfter) return false;
    if (SoundLibrary() == nullptr) return false;

    std::string reason;
    {
        QuietErrorOutput quiet;
        if (!audioStarted) audioStarted = Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No changes allowed: SDL converts to the device's own format itself.
        if (audioStarted &&
            Sdl().Mix_OpenAudioDevice(outputRate, outputFormat, outputChannels, outputFrames, nullptr, 0) == 0)
            open = true;
        else
            reason = Sdl().SDL_GetError();
    }
    if (!open) {
        // The next try chooses its output afresh: the sound server may be back by then.
        StopAudio();
        failedBefore = true;
        lastFailure = now;
        if (!silenceReported) qCWarning(soundLog, "no sound output (%s): the game plays on silently", reason.c_str());
        silenceReported = true;
        return false;
    }
    const char* name = Sdl().SDL_GetCurrentAudioDriver();
    driver = name != nullptr ? name : "";
    if (silenceReported) qCInfo(soundLog, "sound is back on %s", driver.c_str());
    silenceReported = false;
    failedBefore = false;
    Sdl().Mix_AllocateChannels(1);
    Sdl().Mix_Volume(channel, volume * MIX_MAX_VOLUME / 100);
    return true;
}

void CSound::CloseOutput()
{
    closeTimer.stop();
    if (!open) return;
    Sdl().Mix_HaltChannel(-1);
    Sdl().Mix_CloseAudio();
    open = false;
    driver.clear();
}

void CSound::StopAudio()
{
    if (!audioStarted) return;
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

void CSound::CloseWhenQuiet(std::chrono::milliseconds after)
{
    if (open) closeTimer.start(after);
}

void CSound::OnCloseTimer()
{
    if (!open) return;
    if (!loopFile.empty() || Sdl().Mix_Playing(channel)) {
        if (loopFile.empty()) closeTimer.start(closeAfter);
        return;
    }
    CloseOutput();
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

CSound::Wave* CSound::Load(const char* file)
{
    auto known = waves.find(file);
    if (known != waves.end()) return known->second.get();
    const QString path = Find(file);
    // A missing file is looked for again next time: it may have been put back.
    if (path.isEmpty()) {
        ReportOnce(file, "not found beside the program nor in the data folder");
        return nullptr;
    }
    if (SoundLibrary() == nullptr) return nullptr;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (Sdl().SDL_LoadWAV_RW(Sdl().SDL_RWFromFile(path.toLocal8Bit().constData(), "rb"), 1, &spec, &data, &length) ==
        nullptr) {
        ReportOnce(file, Sdl().SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT conversion;
    if (Sdl().SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, outputFormat, outputChannels,
                                outputRate) < 0) {
        Sdl().SDL_FreeWAV(data);
        return nullptr;
    }
    auto wave = std::make_unique<Wave>();
    wave->samples.resize(static_cast<std::size_t>(length) * std::max(conversion.len_mult, 1));
    std::copy(data, data + length, wave->samples.begin());
    Sdl().SDL_FreeWAV(data);
    conversion.buf = wave->samples.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && Sdl().SDL_ConvertAudio(&conversion) != 0) return nullptr;
    wave->samples.resize(conversion.needed ? static_cast<std::size_t>(conversion.len_cvt) : length);
    wave->samples.resize(wave->samples.size() / bytesPerFrame * bytesPerFrame);
    wave->chunk.allocated = 0;  // the samples are ours
    wave->chunk.abuf = wave->samples.data();
    wave->chunk.alen = static_cast<Uint32>(wave->samples.size());
    wave->chunk.volume = MIX_MAX_VOLUME;
    wave->length = std::chrono::microseconds(1000000LL * static_cast<long long>(wave->samples.size()) / bytesPerFrame /
                                             outputRate);
    return (waves[file] = std::move(wave)).get();
}

bool CSound::Start(Wave& wave, bool looped)
{
    if (!enabled || !OpenOutput()) return false;
    closeTimer.stop();
    return Sdl().Mix_PlayChannelTimed(channel, &wave.chunk, looped ? -1 : 0, -1) >= 0;
}

std::chrono::microseconds CSound::Play(const char* file, Mode mode)
{
    static const char* const modeNames[] = {"Async", "Sync", "Loop"};
    Record(std::string(file) + " " + modeNames[static_cast<int>(mode)]);
    loopFile.clear();
    if (open) Sdl().Mix_HaltChannel(channel);
    Wave* wave = Load(file);
    if (wave == nullptr) {
        CloseWhenQuiet(closeAfter);
        return {};
    }
    if (mode == Loop) loopFile = file;
    Start(*wave, mode == Loop);
    if (mode != Loop) CloseWhenQuiet(std::chrono::duration_cast<std::chrono::milliseconds>(wave->length) + closeAfter);
    return wave->length;
}

bool CSound::Sounding() const
{
    return open && Sdl().Mix_Playing(channel) != 0;
}

void CSound::Stop()
{
    Record("stop");
    loopFile.clear();
    if (!open) return;
    Sdl().Mix_HaltChannel(channel);
    CloseWhenQuiet(closeAfter);
}

void CSound::SetEnabled(bool on)
{
    if (on == enabled) return;
    enabled = on;
    if (!enabled) {
        CloseOutput();
        return;
    }
    if (loopFile.empty()) return;
    auto loop = waves.find(loopFile);
    if (loop != waves.end()) Start(*loop->second, true);
}

void CSound::SetVolume(int percent)
{
    volume = std::clamp(percent, 0, 100);
    if (open) Sdl().Mix_Volume(channel, volume * MIX_MAX_VOLUME / 100);
}
