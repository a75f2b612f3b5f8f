#include "platform/real/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace platform {

sdl_audio::sdl_audio(std::filesystem::path sounds_dir, log& log) : sounds_dir_(std::move(sounds_dir)), log_(log) {}

// The device opens with the first sound, not with the game: opening and
// closing it costs a noticeable part of a second, which a game that has made
// no sound yet should not wait for.
bool sdl_audio::open_device() {
    if (device_tried_) return device_open_;
    device_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.info(std::string("no sound: cannot start SDL audio (") + SDL_GetError() + "); the game plays silently");
        return false;
    }
    sdl_audio_started_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.info(std::string("no sound: cannot open a sound device (") + Mix_GetError() +
                  "); the game plays silently");
        return false;
    }
    device_open_ = true;
    channels_allocated_ = Mix_AllocateChannels(-1);
    return true;
}

sdl_audio::~sdl_audio() {
    if (device_open_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : clips_)
            if (chunk != nullptr) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (sdl_audio_started_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mix_Chunk* sdl_audio::clip_chunk(const std::string& clip) {
    if (const auto known = clips_.find(clip); known != clips_.end()) return known->second;

    std::filesystem::path file;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path candidate = sounds_dir_ / (clip + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            file = std::move(candidate);
            break;
        }
    }
    Mix_Chunk* chunk = nullptr;
    if (file.empty()) {
        log_.info("sound clip \"" + clip + "\" not found in " + sounds_dir_.string() + " (no " + clip + ".ogg or " +
                  clip + ".wav); it plays silently");
    } else if (open_device()) {
        chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr)
            log_.info("sound clip " + file.string() + " cannot be read (" + Mix_GetError() + "); it plays silently");
    }
    clips_.emplace(clip, chunk);  // remembered either way: one line per missing clip
    return chunk;
}

int sdl_audio::take_channel() {
    if (!free_channels_.empty()) {
        const int channel = free_channels_.back();
        free_channels_.pop_back();
        return channel;
    }
    const int channel = channels_used_++;
    if (device_open_ && channels_used_ > channels_allocated_)
        channels_allocated_ = Mix_AllocateChannels(std::max(16, channels_allocated_ * 2));
    return channel;
}

sdl_audio::source* sdl_audio::find(sound_id id) {
    const auto found = sources_.find(id);
    return found == sources_.end() ? nullptr : &found->second;
}

const sdl_audio::source* sdl_audio::find(sound_id id) const {
    const auto found = sources_.find(id);
    return found == sources_.end() ? nullptr : &found->second;
}

sound_id sdl_audio::create_source(const std::string& name, const std::string& clip, bool loop) {
    const sound_id id = ++last_id_;
    source s;
    s.name = name;
    s.chunk = clip_chunk(clip);
    s.loop = loop;
    s.channel = take_channel();
    sources_.emplace(id, std::move(s));
    return id;
}

void sdl_audio::play(sound_id id) {
    source* s = find(id);
    if (s == nullptr) return;
    if (device_open_ && s->chunk != nullptr) {
        // Play after pause resumes; otherwise the clip starts again from its beginning.
        if (s->state == sound_state::paused && Mix_Paused(s->channel) != 0)
            Mix_Resume(s->channel);
        else
            Mix_PlayChannel(s->channel, s->chunk, s->loop ? -1 : 0);
    }
    s->state = sound_state::playing;
}

void sdl_audio::stop(sound_id id) {
    source* s = find(id);
    if (s == nullptr) return;
    if (device_open_) Mix_HaltChannel(s->channel);
    s->state = sound_state::stopped;
}

void sdl_audio::pause(sound_id id) {
    source* s = find(id);
    if (s == nullptr || s->state != sound_state::playing) return;
    if (device_open_) Mix_Pause(s->channel);
    s->state = sound_state::paused;
}

bool sdl_audio::is_playing(sound_id id) const {
    const source* s = find(id);
    if (s == nullptr || s->state != sound_state::playing) return false;
    // A silent clip never ends by itself; a heard one ends with its sound.
    if (!device_open_ || s->chunk == nullptr) return true;
    return Mix_Playing(s->channel) != 0;
}

void sdl_audio::destroy(sound_id id) {
    source* s = find(id);
    if (s == nullptr) return;
    if (device_open_) Mix_HaltChannel(s->channel);
    free_channels_.push_back(s->channel);
    sources_.erase(id);
}

sound_state sdl_audio::state(sound_id id) const {
    const source* s = find(id);
    if (s == nullptr) return sound_state::destroyed;
    if (s->state == sound_state::playing && !is_playing(id)) return sound_state::stopped;
    return s->state;
}

}  // namespace platform
