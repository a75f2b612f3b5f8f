#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

struct Mix_Chunk;

namespace platform {

struct sdl_mixer_library;

// Sound sources on the game's own mixer (or SDL2_mixer's library), one mixer
// channel each. Clips are "<sounds_dir>/<clip>.ogg" or ".wav", decoded once,
// when a source first plays one, and shared. Making a source only looks for its file: a screen
// that is built opens no sound device and decodes nothing. The device opens
// with the first settle after a source was first played (the frame loop
// settles once each frame is shown), and the sources played meanwhile start
// then; a mixer library is loaded only then. Music, the clips under
// "music/" that are .ogg files, is streamed instead: each source decodes its
// own file a little at a time while it plays, so a long track costs neither
// the memory of its samples nor a wait to decode it. Without a sound device
// or the mixer, or for a missing clip, a source plays silently: its states
// are kept just the same, and a silent clip counts as playing until stopped.
// Volumes are each channel's own, set whenever a source starts on it.
// While nothing is heard (no source playing, or all of them muted) the mixer
// is held, so that the audio thread sleeps instead of waking for every buffer
// of silence; a muted sound that would end by itself ends at once.
class sdl_audio final : public audio {
public:
    // SDL2_mixer's library, which can mix in place of the game's own mixer.
    static constexpr const char* mixer_library = "libSDL2_mixer-2.0.so.0";

    sdl_audio(std::filesystem::path sounds_dir, log& log);
    // With the mixer library of that name in place of the game's own mixer
    // (empty: the own one): a missing one leaves the game silent, saying
    // why, as a missing device does.
    sdl_audio(std::filesystem::path sounds_dir, log& log, std::string mixer_soname);
    ~sdl_audio() override;
    sdl_audio(const sdl_audio&) = delete;
    sdl_audio& operator=(const sdl_audio&) = delete;

    sound_id create_source(const std::string& name, const std::string& clip, bool loop) override;
    void play(sound_id id) override;
    void stop(sound_id id) override;
    void pause(sound_id id) override;
    bool is_playing(sound_id id) const override;
    void destroy(sound_id id) override;
    void set_volume(const volume_settings& volume) override;

    // For a process about to end: stops every sound and holds the audio
    // thread for good, leaving the device for the system to close with the
    // process. Closing it here would wait for SDL to drain it, some three
    // buffers (about 70 ms) after the window is gone. The sources are kept as
    // they were told, silent; the object must still be destroyed.
    void close_for_exit();

    // Holds or lets go of the mixer as what is heard changed; every call above
    // does it too, this catches sounds that ended by themselves. The first
    // one after a source was played opens the device.
    void settle();
    // Whether the mixer is held: the audio thread does not run.
    bool held() const { return held_; }
    // Buffers the audio thread has mixed since the device opened.
    long long buffers_mixed() const { return buffers_mixed_.load(); }

    // What the source was last told; destroyed for an unknown id.
    sound_state state(sound_id id) const;
    // True when no sound device could be opened (tried the first time a
    // sound or this question needs it; the sources played before then start).
    bool silent();
    // Whether the sound device is open, without trying to open it.
    bool device_open() const { return device_open_; }
    // Whether the source streams its clip rather than playing decoded samples.
    bool streamed(sound_id id) const;
    // Sample frames a streamed source has decoded since it last started.
    long long frames_streamed(sound_id id) const;
    // The mixer's volume of the source's channel (0 to 128); -1 without a
    // device or for an unknown id.
    int mixer_volume(sound_id id) const;

private:
    struct music_stream;
    struct source {
        std::string name;
        std::string clip;                      // decoded when the source first plays
        bool decoded = false;                  // chunk holds the clip's decoding
        Mix_Chunk* chunk = nullptr;            // null: plays silently
        std::filesystem::path stream_file;     // music: streamed from here
        std::shared_ptr<music_stream> stream;  // open while it plays or is paused
        bool loop = false;
        bool music = false;
        int channel = -1;
        sound_state state = sound_state::stopped;
    };

    bool open_device();
    // Plays a source that was told to play, on the device when it is open.
    void start(source& s, bool paused);
    // Opens the device for the sources played before it was tried, and
    // starts them.
    void start_waiting();
    // A track that cannot be read: said once, and it plays silently.
    void refuse_track(source& s);
    bool heard(const source& s) const;
    // The clip's file, looked for once; empty (and said once) when missing.
    const std::filesystem::path& clip_file(const std::string& clip);
    Mix_Chunk* clip_chunk(const std::string& clip);
    std::filesystem::path music_file(const std::string& clip) const;
    bool start_stream(source& s);
    void end_stream(source& s);
    int take_channel();
    void apply_volume(const source& s) const;
    source* find(sound_id id);
    const source* find(sound_id id) const;

    const std::filesystem::path sounds_dir_;
    log& log_;
    const std::string mixer_soname_;
    std::unique_ptr<sdl_mixer_library> mix_;  // made with the device
    bool device_tried_ = false;
    bool sdl_audio_started_ = false;
    bool device_open_ = false;
    unsigned device_id_ = 0;  // the mixer's device, found once it is open
    bool held_ = false;
    bool closed_for_exit_ = false;
    bool start_when_open_ = false;  // played before the device was tried
    std::atomic<long long> buffers_mixed_{0};
    std::unordered_map<std::string, std::filesystem::path> clip_files_;  // empty: missing
    std::unordered_map<std::string, Mix_Chunk*> clips_;                  // null entries: missing or unreadable
    Mix_Chunk* carrier_ = nullptr;  // silence that a streaming channel plays, filled in by the stream
    std::unordered_map<sound_id, source> sources_;
    std::vector<int> free_channels_;
    int channels_used_ = 0;
    int channels_allocated_ = 0;
    sound_id last_id_ = 0;
    volume_settings volume_;
};

}  // namespace platform
