/*
 * Plays a looping track through a source that each player creates and destroys itself. Screens go
 * through place_music, which reuses the player the host keeps under a tag or makes one.
 */
#include "ui/Music.h"

#include <memory>

namespace durnhollow {

Music::Music(platform::audio& audio, const std::string& tag, const std::string& track)
    : audio_(audio), _audioSource(audio.create_source(tag, track, true)) {}

Music::~Music() {
    audio_.destroy(_audioSource);
}

void Music::PlayMusic() {
    if (!audio_.is_playing(_audioSource)) audio_.play(_audioSource);
}

void Music::StopMusic() {
    audio_.stop(_audioSource);
}

bool Music::playing() const {
    return audio_.is_playing(_audioSource);
}

Music* find_music(engine::host& host, const std::string& tag) {
    // Something of another type kept under the tag also gives null here.
    return dynamic_cast<Music*>(host.find_kept(tag));
}

Music& place_music(engine::host& host, platform::audio& audio, const std::string& tag, const std::string& track) {
    if (Music* kept = find_music(host, tag)) return *kept;
    return static_cast<Music&>(host.keep(tag, std::make_unique<Music>(audio, tag, track)));
}

}  // namespace durnhollow
