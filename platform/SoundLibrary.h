// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

// The calls of SDL2 and SDL2_mixer the sound makes, each under its own name.
#define KAVRIM_SOUND_CALLS(CALL)                                                                                       \
    CALL(SDL_SetHint)                                                                                                  \
    CALL(SDL_InitSubSystem)                                                                                            \
    CALL(SDL_QuitSubSystem)                                                                                            \
    CALL(SDL_GetError)                                                                                                 \
    CALL(SDL_GetCurrentAudioDriver)                                                                                    \
    CALL(SDL_GetAudioDeviceStatus)                                                                                     \
    CALL(SDL_RWFromFile)                                                                                               \
    CALL(SDL_LoadWAV_RW)                                                                                               \
    CALL(SDL_FreeWAV)                                                                                                  \
    CALL(SDL_BuildAudioCVT)                                                                                            \
    CALL(SDL_ConvertAudio)                                                                                             \
    CALL(Mix_OpenAudioDevice)                                                                                          \
    CALL(Mix_CloseAudio)                                                                                               \
    CALL(Mix_AllocateChannels)                                                                                         \
    CALL(Mix_Volume)                                                                                                   \
    CALL(Mix_PlayChannelTimed)                                                                                         \
    CALL(Mix_HaltChannel)                                                                                              \
    CALL(Mix_Playing)

// SDL2_mixer, with SDL2 and the fifty-odd libraries they bring (decoders, the clients of
// every sound server), loaded when the machine first makes a sound rather than with the
// program: a start neither waits for them nor keeps them in memory before they are used.
struct CSoundLibrary {
#define KAVRIM_SOUND_CALL(name) decltype(&::name) name = nullptr;
    KAVRIM_SOUND_CALLS(KAVRIM_SOUND_CALL)
#undef KAVRIM_SOUND_CALL
};

// The library, loaded at the first call; null when it cannot be loaded, which is logged once
// as a warning under kavrim.sound.
const CSoundLibrary* SoundLibrary();
