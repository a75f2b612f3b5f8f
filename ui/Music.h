#pragma once
#include <string>

#include "engine/component.h"
#include "engine/host.h"
#include "platform/audio.h"

namespace durnhollow {

// A tutorial track player. The three players (tags "Music", "Music2",
// "Music3") are one class: only the tag and the track tell them apart. Each
// is kept by the host under its tag, so it plays on across screen changes.
//
// Names the game has always used: Music, Music2, Music3, PlayMusic, StopMusic,
// _audioSource.
class Music : public engine::component {
public:
    // Creates the player's own looping, silent source for the track.
    Music(platform::audio& audio, const std::string& tag, const std::string& track);
    ~Music() override;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Starts the track unless it is already playing: it never restarts.
    void PlayMusic();
    void StopMusic();

    bool playing() const;
    platform::sound_id source() const { return _audioSource; }

private:
    platform::audio& audio_;
    platform::sound_id _audioSource;
};

// The player kept under the tag, or null when there is none.
Music* find_music(engine::host& host, const std::string& tag);

// The player under the tag: the one already kept (a screen opened again
// brings no second copy, and the track goes on), else a new one kept now.
Music& place_music(engine::host& host, platform::audio& audio, const std::string& tag, const std::string& track);

}  // namespace durnhollow
