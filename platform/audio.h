#pragma once
#include <string>

#include "platform/volume_settings.h"

namespace platform {

using sound_id = int;

enum class sound_state { stopped, playing, paused, destroyed };

// Sound sources that play one clip each: sound effects and music players.
// Clips under "music/" are music; every other clip is a sound.
class audio {
public:
    virtual ~audio() = default;
    virtual sound_id create_source(const std::string& name, const std::string& clip, bool loop) = 0;
    virtual void play(sound_id id) = 0;
    virtual void stop(sound_id id) = 0;
    virtual void pause(sound_id id) = 0;
    virtual bool is_playing(sound_id id) const = 0;
    virtual void destroy(sound_id id) = 0;
    // Applies at once to every source, playing or not, and to those made
    // later. Sources that cannot be made quieter play on as they are.
    virtual void set_volume(const volume_settings& /*volume*/) {}
};

}  // namespace platform
