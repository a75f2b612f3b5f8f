#include "platform/real/sdl_audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "platform/real/sdl_mixer_library.h"

namespace platform {

// One playing track, decoded on the audio thread as the mixer asks for it:
// the mixer plays a channel of silence, and this fills each piece of that
// channel with the next piece of the track, converted to the device's format.
struct sdl_audio::music_stream {
    OggVorbis_File file{};
    bool file_open = false;
    SDL_AudioStream* convert = nullptr;
    bool loop = false;
    int source_frame_bytes = 0;
    Uint8 silence = 0;
    int empty_reads = 0;  // a track that gives nothing even from its start ends
    bool decoded_all = false;
    std::atomic<bool> finished{false};
    std::atomic<long long> frames{0};

    music_stream() = default;
    music_stream(const music_stream&) = delete;
    music_stream& operator=(const music_stream&) = delete;
    ~music_stream() {
        if (convert != nullptr) SDL_FreeAudioStream(convert);
        if (file_open) ov_clear(&file);
    }

    // Decodes the next piece into the converter; false when nothing more comes.
    bool decode_more() {
        char pcm[8192];
        int section = 0;
        const long got =
            ov_read(&file, pcm, static_cast<int>(sizeof pcm), SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (got == OV_HOLE) return true;  // a gap in the data: go on after it
        if (got > 0) {
            empty_reads = 0;
            frames += got / source_frame_bytes;
            return SDL_AudioStreamPut(convert, pcm, static_cast<int>(got)) == 0;
        }
        if (got == 0 && loop && ++empty_reads < 2 && ov_pcm_seek(&file, 0) == 0) return true;
        decoded_all = true;
        SDL_AudioStreamFlush(convert);
        return true;
    }

    // The mixer's effect callback (audio thread, mixer lock held).
    static void fill(int /*channel*/, void* buffer, int length, void* data) {
        auto& m = *static_cast<music_stream*>(data);
        auto* out = static_cast<Uint8*>(buffer);
        int done = 0;
        while (done < length) {
            const int got = SDL_AudioStreamGet(m.convert, out + done, length - done);
            if (got > 0) {
                done += got;
                continue;
            }
            if (got < 0 || m.decoded_all || !m.decode_more()) break;
        }
        if (done < length) {
            std::memset(out + done, m.silence, static_cast<std::size_t>(length - done));
            if (m.decoded_all || done == 0) m.finished = true;
        }
    }
};

namespace {

// Loudness is heard roughly as the square of the gain: a square law makes
// each step of the level sound about as large as the last.
int mixer_level(int level) {
    const int clamped = std::clamp(level, 0, 100);
    return (clamped * clamped * MIX_MAX_VOLUME + 5000) / 10000;
}

}  // namespace

sdl_audio::sdl_audio(std::filesystem::path sounds_dir, log& log) : sdl_audio(std::move(sounds_dir), log, "") {}

sdl_audio::sdl_audio(std::filesystem::path sounds_dir, log& log, std::string mixer_soname)
    : sounds_dir_(std::move(sounds_dir)), log_(log), mixer_soname_(std::move(mixer_soname)) {}

// The device opens with the first sound, not with the game: opening and
// closing it costs a noticeable part of a second, which a game that has made
// no sound yet should not wait for.
bool sdl_audio::open_device() {
    if (device_tried_) return device_open_;
    device_tried_ = true;
    // A mixer library is loaded here, with the device: after the first frame,
    // by the first sound.
    auto mixer = mixer_soname_.empty() ? std::make_unique<sdl_mixer_library>()
                                       : std::make_unique<sdl_mixer_library>(mixer_soname_);
    if (!mixer->error().empty()) {
        log_.info("no sound: the sound mixer cannot be loaded (" + mixer->error() + "); the game plays silently");
        return false;
    }
    mix_ = std::move(mixer);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.info(std::string("no sound: cannot start SDL audio (") + SDL_GetError() + "); the game plays silently");
        return false;
    }
    sdl_audio_started_ = true;
    mix_->Init(MIX_INIT_OGG);
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.info(std::string("no sound: cannot open a sound device (") + Mix_GetError() +
                  "); the game plays silently");
        return false;
    }
    device_open_ = true;
    // The mixer keeps its device's id to itself; it is the one device this
    // game opens, so the open one is it.
    for (SDL_AudioDeviceID id = 1; id < 32 && device_id_ == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_id_ = id;
    mix_->SetPostMix([](void* count, Uint8*, int) { ++*static_cast<std::atomic<long long>*>(count); }, &buffers_mixed_);
    channels_allocated_ = mix_->AllocateChannels(-1);
    // Music made before the device opened has taken channels already.
    if (channels_used_ > channels_allocated_)
        channels_allocated_ = mix_->AllocateChannels(std::max(16, channels_used_ * 2));
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    mix_->QuerySpec(&frequency, &format, &channels);
    // Half a second of silence, looped by every streaming channel.
    const auto length = static_cast<Uint32>(frequency / 2 * channels * SDL_AUDIO_BITSIZE(format) / 8);
    carrier_ = mix_->QuickLoad_RAW(static_cast<Uint8*>(SDL_calloc(length, 1)), length);
    if (carrier_ != nullptr) carrier_->allocated = 1;  // Mix_FreeChunk frees the samples too
    return true;
}

sdl_audio::~sdl_audio() {
    if (closed_for_exit_ && device_open_) {
        // Silent and held since: the samples can go, the device stays.
        for (auto& [clip, chunk] : clips_)
            if (chunk != nullptr) mix_->FreeChunk(chunk);
        if (carrier_ != nullptr) mix_->FreeChunk(carrier_);
        return;
    }
    // Closing waits for the audio thread, which must not be left on the lock.
    if (held_) SDL_UnlockAudioDevice(device_id_);
    if (device_open_) {
        mix_->HaltChannel(-1);
        for (auto& [id, s] : sources_) end_stream(s);
        for (auto& [clip, chunk] : clips_)
            if (chunk != nullptr) mix_->FreeChunk(chunk);
        if (carrier_ != nullptr) mix_->FreeChunk(carrier_);
        mix_->SetPostMix(nullptr, nullptr);
        mix_->CloseAudio();
    }
    if (sdl_audio_started_) {
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void sdl_audio::close_for_exit() {
    if (closed_for_exit_) return;
    closed_for_exit_ = true;
    if (!device_open_) return;
    mix_->HaltChannel(-1);
    for (auto& [id, s] : sources_) end_stream(s);
    // Held, the audio thread waits on the mixer's lock until the process ends.
    if (!held_ && device_id_ != 0) SDL_LockAudioDevice(device_id_);
    held_ = true;
}

const std::filesystem::path& sdl_audio::clip_file(const std::string& clip) {
    if (const auto known = clip_files_.find(clip); known != clip_files_.end()) return known->second;
    std::filesystem::path file;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path candidate = sounds_dir_ / (clip + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            file = std::move(candidate);
            break;
        }
    }
    if (file.empty()) {
        log_.info("sound clip \"" + clip + "\" not found in " + sounds_dir_.string() + " (no " + clip + ".ogg or " +
                  clip + ".wav); it plays silently");
    }
    return clip_files_.emplace(clip, std::move(file))
        .first->second;  // remembered either way: one line per missing clip
}

Mix_Chunk* sdl_audio::clip_chunk(const std::string& clip) {
    if (const auto known = clips_.find(clip); known != clips_.end()) return known->second;
    const std::filesystem::path& file = clip_file(clip);
    Mix_Chunk* chunk = nullptr;
    if (!file.empty() && open_device()) {
        chunk = mix_->LoadWAV(file.c_str());
        if (chunk == nullptr)
            log_.info("sound clip " + file.string() + " cannot be read (" + Mix_GetError() + "); it plays silently");
    }
    clips_.emplace(clip, chunk);  // remembered either way: one line per unreadable clip
    return chunk;
}

std::filesystem::path sdl_audio::music_file(const std::string& clip) const {
    if (!clip.starts_with("music/")) return {};
    std::filesystem::path file = sounds_dir_ / (clip + ".ogg");
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

bool sdl_audio::start_stream(source& s) {
    mix_->HaltChannel(s.channel);
    end_stream(s);
    auto stream = std::make_shared<music_stream>();
    stream->loop = s.loop;
    if (ov_fopen(s.stream_file.c_str(), &stream->file) != 0) {
        refuse_track(s);
        return false;
    }
    stream->file_open = true;
    const vorbis_info* info = ov_info(&stream->file, -1);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    mix_->QuerySpec(&frequency, &format, &channels);
    stream->convert = info == nullptr ? nullptr
                                      : SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                           static_cast<int>(info->rate), format,
                                                           static_cast<Uint8>(channels), frequency);
    if (stream->convert == nullptr || carrier_ == nullptr) {
        log_.info("music " + s.stream_file.string() + " cannot be played on this device (" + SDL_GetError() +
                  "); it plays silently");
        s.stream_file.clear();
        return false;
    }
    stream->source_frame_bytes = 2 * info->channels;
    stream->silence = format == AUDIO_U8 ? 0x80 : 0;
    if (mix_->RegisterEffect(s.channel, &music_stream::fill, nullptr, stream.get()) == 0) return false;
    s.stream = std::move(stream);
    return true;
}

void sdl_audio::end_stream(source& s) {
    if (!s.stream) return;
    // Under the mixer's lock: once this returns the audio thread no longer
    // reads the stream, and it may go.
    mix_->UnregisterAllEffects(s.channel);
    s.stream.reset();
}

int sdl_audio::take_channel() {
    if (!free_channels_.empty()) {
        const int channel = free_channels_.back();
        free_channels_.pop_back();
        return channel;
    }
    const int channel = channels_used_++;
    if (device_open_ && channels_used_ > channels_allocated_)
        channels_allocated_ = mix_->AllocateChannels(std::max(16, channels_allocated_ * 2));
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
    // Nothing is opened or decoded until the source first plays.
    s.stream_file = music_file(clip);
    if (s.stream_file.empty()) clip_file(clip);
    s.clip = clip;
    s.loop = loop;
    s.music = clip.starts_with("music/");
    s.channel = take_channel();
    sources_.emplace(id, std::move(s));
    return id;
}

void sdl_audio::play(sound_id id) {
    source* s = find(id);
    if (s == nullptr) return;
    const bool paused = s->state == sound_state::paused;
    s->state = sound_state::playing;
    if (closed_for_exit_) return;  // kept, never heard
    if (!device_tried_) {
        // Asked for while a frame is being made (the first screen's music):
        // the device opens at the next settle, once the frame is shown. A
        // track that cannot be read says so now, as when it starts.
        if (!s->stream_file.empty()) {
            OggVorbis_File file{};
            if (ov_fopen(s->stream_file.c_str(), &file) != 0) {
                refuse_track(*s);
            } else {
                ov_clear(&file);
            }
        }
        start_when_open_ = true;
        return;
    }
    start(*s, paused);
    settle();
}

void sdl_audio::start(source& s, bool paused) {
    if (s.stream_file.empty() && !s.decoded) {
        s.chunk = clip_chunk(s.clip);
        s.decoded = true;
    }
    if (!device_open_ || (s.chunk == nullptr && s.stream_file.empty())) return;
    apply_volume(s);  // the channel may have played the other kind last
    // Play after pause resumes; otherwise the clip starts again from its beginning.
    if (paused && mix_->Paused(s.channel) != 0)
        mix_->Resume(s.channel);
    else if (s.chunk != nullptr)
        mix_->PlayChannel(s.channel, s.chunk, s.loop ? -1 : 0);
    else if (start_stream(s))
        mix_->PlayChannel(s.channel, carrier_, -1);
}

void sdl_audio::stop(sound_id id) {
    source* s = find(id);
    if (s == nullptr) return;
    if (device_open_) mix_->HaltChannel(s->channel);
    end_stream(*s);
    s->state = sound_state::stopped;
    settle();
}

void sdl_audio::pause(sound_id id) {
    source* s = find(id);
    if (s == nullptr || s->state != sound_state::playing) return;
    if (device_open_) mix_->Pause(s->channel);
    s->state = sound_state::paused;
    settle();
}

bool sdl_audio::is_playing(sound_id id) const {
    const source* s = find(id);
    if (s == nullptr || s->state != sound_state::playing) return false;
    // A silent clip never ends by itself; a heard one ends with its sound.
    if (s->stream) return !s->stream->finished && mix_->Playing(s->channel) != 0;
    if (!device_open_ || s->chunk == nullptr) return true;
    return mix_->Playing(s->channel) != 0;
}

void sdl_audio::destroy(sound_id id) {
    source* s = find(id);
    if (s == nullptr) return;
    if (device_open_) mix_->HaltChannel(s->channel);
    end_stream(*s);
    free_channels_.push_back(s->channel);
    sources_.erase(id);
    settle();
}

void sdl_audio::set_volume(const volume_settings& volume) {
    volume_ = volume;
    for (const auto& [id, s] : sources_) apply_volume(s);
    settle();
}

bool sdl_audio::heard(const source& s) const {
    if (s.state != sound_state::playing || (s.chunk == nullptr && !s.stream)) return false;
    if ((s.music ? volume_.heard_music() : volume_.heard_sounds()) == 0) return false;
    if (s.stream && s.stream->finished) return false;
    return mix_->Playing(s.channel) != 0;
}

// Pausing the device is not enough: a paused device's thread still wakes for
// every buffer (some forty times a second) to write silence. Held on its lock
// it sleeps. The lock is the mixer's own and taken again by each mixer call
// from this thread, so those go on as before.
void sdl_audio::start_waiting() {
    if (!start_when_open_ || closed_for_exit_) return;
    start_when_open_ = false;
    if (!open_device()) return;
    // All in the same buffer, as they were asked for together: the audio
    // thread, running since the device opened, waits until they are.
    if (device_id_ != 0) SDL_LockAudioDevice(device_id_);
    for (auto& [id, s] : sources_)
        if (s.state == sound_state::playing) start(s, false);
    if (device_id_ != 0) SDL_UnlockAudioDevice(device_id_);
}

bool sdl_audio::silent() {
    start_waiting();
    return !open_device();
}

void sdl_audio::refuse_track(source& s) {
    log_.info("music " + s.stream_file.string() + " cannot be read as Ogg Vorbis; it plays silently");
    s.stream_file.clear();
    s.decoded = true;  // silent from now on, not tried again as a clip
}

void sdl_audio::settle() {
    start_waiting();
    if (!device_open_ || device_id_ == 0) return;
    bool any = false;
    for (const auto& [id, s] : sources_) any = any || heard(s);
    if (!any) {
        // Held, a muted sound would wait at its start and sound on unmuting.
        for (const auto& [id, s] : sources_)
            if (s.state == sound_state::playing && !s.loop && !s.music && s.chunk != nullptr)
                mix_->HaltChannel(s.channel);
    }
    if (any == !held_) return;
    if (any)
        SDL_UnlockAudioDevice(device_id_);
    else
        SDL_LockAudioDevice(device_id_);
    held_ = !any;
}

void sdl_audio::apply_volume(const source& s) const {
    if (!device_open_) return;  // set when the source plays
    // A streamed track's effect fills the channel before the mixer applies
    // its volume, so music is scaled here like any sound.
    mix_->Volume(s.channel, mixer_level(s.music ? volume_.heard_music() : volume_.heard_sounds()));
}

int sdl_audio::mixer_volume(sound_id id) const {
    const source* s = find(id);
    if (s == nullptr || !device_open_) return -1;
    return mix_->Volume(s->channel, -1);
}

bool sdl_audio::streamed(sound_id id) const {
    const source* s = find(id);
    return s != nullptr && !s->stream_file.empty();
}

long long sdl_audio::frames_streamed(sound_id id) const {
    const source* s = find(id);
    return s != nullptr && s->stream ? s->stream->frames.load() : 0;
}

sound_state sdl_audio::state(sound_id id) const {
    const source* s = find(id);
    if (s == nullptr) return sound_state::destroyed;
    if (s->state == sound_state::playing && !is_playing(id)) return sound_state::stopped;
    return s->state;
}

}  // namespace platform
