#pragma once
#include <SDL_mixer.h>

#include <string>

#include "platform/real/shared_library.h"

namespace platform {

// The SDL2_mixer functions the game's audio calls, from the library opened
// when the first sound needs the device. Linked, the mixer and its codecs
// (FluidSynth and the many libraries it brings) were loaded and relocated at
// every start, before the first frame, for sounds that come after it.
struct sdl_mixer_library {
    static constexpr const char* standard_soname = "libSDL2_mixer-2.0.so.0";

    explicit sdl_mixer_library(std::string soname = standard_soname);

    // Empty when every function below is bound.
    const std::string& error() const { return library.error(); }

    shared_library library;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
};

}  // namespace platform
