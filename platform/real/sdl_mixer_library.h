#pragma once
#include <SDL_mixer.h>

#include <optional>
#include <string>

#include "platform/real/shared_library.h"

namespace platform {

// The mixer functions the game's audio calls: the game's own (channel_mixer),
// or SDL2_mixer's, from the library opened when the first sound needs the
// device. Linked, that library and its codecs (FluidSynth and the many
// libraries it brings) were loaded and relocated at every start, before the
// first frame, for sounds that come after it; opened, they still take a few
// MiB for as long as the game plays, to mix a few channels.
struct sdl_mixer_library {
    // The game's own mixer: nothing to load.
    sdl_mixer_library();
    // The library of that name.
    explicit sdl_mixer_library(std::string soname);

    // Empty when every function below is bound.
    const std::string& error() const;

    std::optional<shared_library> library;  // none for the game's own mixer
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
