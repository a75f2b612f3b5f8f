#include "platform/real/sdl_mixer_library.h"

#include <utility>

namespace platform {

sdl_mixer_library::sdl_mixer_library(std::string soname) : library(std::move(soname)) {
    library.bind(Init, "Mix_Init");
    library.bind(Quit, "Mix_Quit");
    library.bind(OpenAudio, "Mix_OpenAudio");
    library.bind(CloseAudio, "Mix_CloseAudio");
    library.bind(QuerySpec, "Mix_QuerySpec");
    library.bind(SetPostMix, "Mix_SetPostMix");
    library.bind(AllocateChannels, "Mix_AllocateChannels");
    library.bind(QuickLoad_RAW, "Mix_QuickLoad_RAW");
    library.bind(LoadWAV, "Mix_LoadWAV");
    library.bind(FreeChunk, "Mix_FreeChunk");
    library.bind(PlayChannel, "Mix_PlayChannel");
    library.bind(HaltChannel, "Mix_HaltChannel");
    library.bind(Pause, "Mix_Pause");
    library.bind(Resume, "Mix_Resume");
    library.bind(Paused, "Mix_Paused");
    library.bind(Playing, "Mix_Playing");
    library.bind(Volume, "Mix_Volume");
    library.bind(RegisterEffect, "Mix_RegisterEffect");
    library.bind(UnregisterAllEffects, "Mix_UnregisterAllEffects");
}

}  // namespace platform
