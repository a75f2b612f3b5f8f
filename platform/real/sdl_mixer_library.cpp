/*
 * Fills one table of mixer function pointers, either from the game's own channel_mixer or by
 * looking up names in a shared library. sdl_audio::open_device picks the constructor by whether it
 * has a library name, and keeps the table only when error() is empty. From then on it makes the
 * same calls whichever mixer is behind them.
 */
#include "platform/real/sdl_mixer_library.h"

#include <utility>

#include "platform/real/channel_mixer.h"

namespace platform {

// Each pointer has the type of the matching Mix_ function, so a channel_mixer function with
// another signature does not compile here.
sdl_mixer_library::sdl_mixer_library()
    : Init(&channel_mixer::Init),
      Quit(&channel_mixer::Quit),
      OpenAudio(&channel_mixer::OpenAudio),
      CloseAudio(&channel_mixer::CloseAudio),
      QuerySpec(&channel_mixer::QuerySpec),
      SetPostMix(&channel_mixer::SetPostMix),
      AllocateChannels(&channel_mixer::AllocateChannels),
      QuickLoad_RAW(&channel_mixer::QuickLoad_RAW),
      LoadWAV(&channel_mixer::LoadWAV),
      FreeChunk(&channel_mixer::FreeChunk),
      PlayChannel(&channel_mixer::PlayChannel),
      HaltChannel(&channel_mixer::HaltChannel),
      Pause(&channel_mixer::Pause),
      Resume(&channel_mixer::Resume),
      Paused(&channel_mixer::Paused),
      Playing(&channel_mixer::Playing),
      Volume(&channel_mixer::Volume),
      RegisterEffect(&channel_mixer::RegisterEffect),
      UnregisterAllEffects(&channel_mixer::UnregisterAllEffects) {}

sdl_mixer_library::sdl_mixer_library(std::string soname) {
    // Addresses bound from a library hold only while it stays loaded, so it is kept in a member
    // beside them.
    shared_library& loaded = library.emplace(std::move(soname));
    loaded.bind(Init, "Mix_Init");
    loaded.bind(Quit, "Mix_Quit");
    loaded.bind(OpenAudio, "Mix_OpenAudio");
    loaded.bind(CloseAudio, "Mix_CloseAudio");
    loaded.bind(QuerySpec, "Mix_QuerySpec");
    loaded.bind(SetPostMix, "Mix_SetPostMix");
    loaded.bind(AllocateChannels, "Mix_AllocateChannels");
    loaded.bind(QuickLoad_RAW, "Mix_QuickLoad_RAW");
    loaded.bind(LoadWAV, "Mix_LoadWAV");
    loaded.bind(FreeChunk, "Mix_FreeChunk");
    loaded.bind(PlayChannel, "Mix_PlayChannel");
    loaded.bind(HaltChannel, "Mix_HaltChannel");
    loaded.bind(Pause, "Mix_Pause");
    loaded.bind(Resume, "Mix_Resume");
    loaded.bind(Paused, "Mix_Paused");
    loaded.bind(Playing, "Mix_Playing");
    loaded.bind(Volume, "Mix_Volume");
    loaded.bind(RegisterEffect, "Mix_RegisterEffect");
    loaded.bind(UnregisterAllEffects, "Mix_UnregisterAllEffects");
}

const std::string& sdl_mixer_library::error() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return library ? library->error() : none;
}

}  // namespace platform
