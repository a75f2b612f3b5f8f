/*
 * Stores each source with its name, clip, loop flag and latest state, for tests to read back.
 * Volumes are only listed and change no source.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

// Sound sources that make no sound and remember their state.
class recording_audio final : public audio {
public:
    struct source {
        std::string name;
        std::string clip;
        bool loop = false;
        sound_state state = sound_state::stopped;
    };

    sound_id create_source(const std::string& name, const std::string& clip, bool loop) override;
    void play(sound_id id) override;
    void stop(sound_id id) override;
    void pause(sound_id id) override;
    bool is_playing(sound_id id) const override;
    void destroy(sound_id id) override;
    void set_volume(const volume_settings& volume) override { volumes_.push_back(volume); }

    // Destroyed sources stay in the list, so an entry's position always equals its id. The
    // reference shows later changes too.
    const std::vector<source>& sources() const { return sources_; }
    // Every volume set, in order.
    const std::vector<volume_settings>& volumes() const { return volumes_; }

private:
    // Finds a source that may still change state; nullptr if there is none.
    source* find(sound_id id);
    std::vector<source> sources_;
    std::vector<volume_settings> volumes_;
};

const char* to_string(sound_state state);

}  // namespace platform
