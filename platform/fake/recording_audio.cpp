/*
 * Plays the part of a sound device by moving each source between states. An id is the source's
 * index in sources_, and entries are never removed, so ids stay valid and are not reused. Calls on
 * an unknown or destroyed id do nothing.
 */
#include "platform/fake/recording_audio.h"

namespace platform {

const char* to_string(sound_state state) {
    switch (state) {
        case sound_state::stopped: return "stopped";
        case sound_state::playing: return "playing";
        case sound_state::paused: return "paused";
        case sound_state::destroyed: return "destroyed";
    }
    return "stopped";
}

sound_id recording_audio::create_source(const std::string& name, const std::string& clip, bool loop) {
    sources_.push_back({name, clip, loop, sound_state::stopped});
    return static_cast<sound_id>(sources_.size() - 1);
}

// Gives nullptr for an id out of range or destroyed, which makes destruction final. The pointer
// holds only until the next create_source(), which may move the vector's contents.
recording_audio::source* recording_audio::find(sound_id id) {
    if (id < 0 || static_cast<std::size_t>(id) >= sources_.size()) return nullptr;
    source& s = sources_[static_cast<std::size_t>(id)];
    return s.state == sound_state::destroyed ? nullptr : &s;
}

void recording_audio::play(sound_id id) {
    if (auto* s = find(id)) s->state = sound_state::playing;
}

void recording_audio::stop(sound_id id) {
    if (auto* s = find(id)) s->state = sound_state::stopped;
}

void recording_audio::pause(sound_id id) {
    // Only a playing source can be paused; a stopped one stays stopped.
    if (auto* s = find(id); s != nullptr && s->state == sound_state::playing) s->state = sound_state::paused;
}

bool recording_audio::is_playing(sound_id id) const {
    // Checks the range itself, as find() is not const. A destroyed source simply fails the
    // comparison below.
    if (id < 0 || static_cast<std::size_t>(id) >= sources_.size()) return false;
    return sources_[static_cast<std::size_t>(id)].state == sound_state::playing;
}

void recording_audio::destroy(sound_id id) {
    if (auto* s = find(id)) s->state = sound_state::destroyed;
}

}  // namespace platform
