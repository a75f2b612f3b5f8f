#pragma once

namespace platform {

// The player's volumes, 0 to 100 each. A mute keeps its level, so that
// unmuting brings back what was heard before.
struct volume_settings {
    int music_volume = 80;
    int sound_volume = 80;
    bool music_muted = false;
    bool sound_muted = false;

    // What is actually heard, 0 to 100.
    int heard_music() const { return music_muted ? 0 : music_volume; }
    int heard_sounds() const { return sound_muted ? 0 : sound_volume; }

    bool operator==(const volume_settings&) const = default;
};

}  // namespace platform
