#pragma once
#include <string>

namespace platform {

using sound_id = int;

enum class sound_state { stopped, playing, paused, destroyed };

// Sound sources that play one clip each: sound effects and music players.
class audio {
public:
    virtual ~audio() = default;
    virtual sound_id create_source(const std::string& name, const std::string& clip, bool loop) = 0;
    virtual void play(sound_id id) = 0;
    virtual void stop(sound_id id) = 0;
    virtual void pause(sound_id id) = 0;
    virtual bool is_playing(sound_id id) const = 0;
    virtual void destroy(sound_id id) = 0;
};

}  // namespace platform
