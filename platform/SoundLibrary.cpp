// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SoundLibrary.h"

#include <dlfcn.h>

#include "platform/CSound.h"

namespace {

constexpr const char* libraryName = "libSDL2_mixer-2.0.so.0";

const CSoundLibrary* Load()
{
    // Kept for the life of the program: SDL's threads run its code until the end.
    void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        qCWarning(soundLog, "no sound library (%s): the game plays on silently", dlerror());
        return nullptr;
    }
    static CSoundLibrary library;
    // SDL2's calls are found through SDL2_mixer, which depends on it.
#define KAVRIM_SOUND_CALL(name)                                                                                        \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                                     \
    if (library.name == nullptr) {                                                                                     \
        qCWarning(soundLog, "the sound library has no %s: the game plays on silently", #name);                         \
        return nullptr;                                                                                                \
    }
    KAVRIM_SOUND_CALLS(KAVRIM_SOUND_CALL)
#undef KAVRIM_SOUND_CALL
    // SDL would otherwise take over SIGINT and SIGTERM, and the window would no longer end
    // when asked to.
    library.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return &library;
}

}  // namespace

const CSoundLibrary* SoundLibrary()
{
    static const CSoundLibrary* const library = Load();
    return library;
}
