/*
 * Plays chunks of sound on numbered channels, mixing them in the callback of one SDL audio device.
 * OpenAudio comes before LoadWAV, which converts samples to the format the device really plays.
 * PlayChannel only points a channel at a chunk; mix, on the audio thread, then moves through the
 * samples, runs the channel's effects and adds the result to the stream. The callback runs under
 * SDL's device lock, the same one the calls that change channels take, so effects and the post-mix
 * function hold up those calls while they run.
 */
#include "platform/real/channel_mixer.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::channel_mixer {
namespace {

// run changes a buffer in place; done, which may be null, is told when the effect is taken off.
// arg is passed to both and stays the caller's.
struct effect {
    Mix_EffectFunc_t run = nullptr;
    Mix_EffectDone_t done = nullptr;
    void* arg = nullptr;
};

struct channel {
    // Borrowed: FreeChunk clears it from the channels before the memory goes. While left is above
    // zero it must point to a live chunk, as mix reads it without a check.
    Mix_Chunk* chunk = nullptr;
    Uint8* samples = nullptr;  // the next bytes to play
    int left = 0;              // bytes of this pass still to play
    int loops = 0;             // passes after this one; -1: for ever
    bool paused = false;
    int volume = MIX_MAX_VOLUME;
    std::vector<effect> effects;
};

struct device {
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec played{};  // the format the device plays
    std::vector<channel> channels;
    std::vector<Uint8> scratch;  // a channel's bytes as its effects change them
    void (*post_mix)(void*, Uint8*, int) = nullptr;
    void* post_mix_arg = nullptr;
};

// Never destroyed: a process that ends without closing the device (as the
// game does, held) must not have the channels freed under the audio thread.
device& mixer = *new device;

// Held while the channels change: the audio thread mixes under the same lock.
struct locked {
    // SDL lets one thread take this lock again as long as each lock has its unlock, which is why
    // AllocateChannels and HaltChannel can call HaltChannel while holding it. With no device open
    // there is no audio thread to keep out.
    locked() {
        if (mixer.id != 0) SDL_LockAudioDevice(mixer.id);
    }
    ~locked() {
        if (mixer.id != 0) SDL_UnlockAudioDevice(mixer.id);
    }
    locked(const locked&) = delete;
    locked& operator=(const locked&) = delete;
};

bool playing(const channel& c) {
    // Pausing does not count: a paused channel is still playing.
    return c.left > 0 || c.loops != 0;
}

void remove_effects(int index) {
    channel& c = mixer.channels[static_cast<std::size_t>(index)];
    // Each callback hears the channel's number while the list is still whole; the list is emptied
    // after the last one.
    for (const effect& e : c.effects)
        if (e.done != nullptr) e.done(index, e.arg);
    c.effects.clear();
}

// A channel that has played out, or was stopped, keeps no effects.
void done_playing(int index) {
    remove_effects(index);
}

// The bytes to add for a channel: its own, or a copy its effects changed.
const Uint8* through_effects(int index, const Uint8* bytes, int length) {
    const channel& c = mixer.channels[static_cast<std::size_t>(index)];
    // Without effects the chunk's own bytes are mixed and nothing is copied. With them a copy is
    // needed, because the same samples serve later passes and other channels.
    if (c.effects.empty()) return bytes;
    if (mixer.scratch.size() < static_cast<std::size_t>(length)) mixer.scratch.resize(static_cast<std::size_t>(length));
    std::memcpy(mixer.scratch.data(), bytes, static_cast<std::size_t>(length));
    // Effects run in the order they were registered, each on what the one before it left. The
    // result lives in the shared scratch buffer, so it must be added before the next call
    // overwrites it.
    for (const effect& e : c.effects) e.run(index, mixer.scratch.data(), length, e.arg);
    return mixer.scratch.data();
}

void add(Uint8* stream, const Uint8* bytes, int length, int volume) {
    // SDL clips the sum at the format's limits, so loud channels together flatten instead of
    // wrapping round.
    SDL_MixAudioFormat(stream, bytes, mixer.played.format, static_cast<Uint32>(length), volume);
}

// The audio thread's callback: silence, then each channel added in turn.
void mix(void* /*unused*/, Uint8* stream, int length) {
    // The silent value depends on the format and is not zero for unsigned samples, so it comes
    // from the device.
    std::memset(stream, mixer.played.silence, static_cast<std::size_t>(length));
    for (int i = 0; i < static_cast<int>(mixer.channels.size()); ++i) {
        channel& c = mixer.channels[static_cast<std::size_t>(i)];
        if (c.paused || c.left <= 0) continue;
        // The two volumes multiply, 128 being full: a channel at 64 playing a chunk at 64 is mixed
        // at 64 * 64 / 128 = 32.
        const int volume = c.volume * c.chunk->volume / MIX_MAX_VOLUME;
        int at = 0;
        // Plays what is left of the current pass. A chunk of 300 bytes with loops 2 and a buffer
        // of 1000 fills 300 here, then 300 twice in the loop below, and the last 100 bytes stay
        // silent.
        while (c.left > 0 && at < length) {
            const int part = std::min(c.left, length - at);
            add(stream + at, through_effects(i, c.samples, part), part, volume);
            c.samples += part;
            c.left -= part;
            at += part;
            if (c.left == 0 && c.loops == 0) done_playing(i);
        }
        // A looping chunk fills the rest of the buffer from its start.
        while (c.loops != 0 && at < length) {
            if (c.chunk->alen == 0) {  // nothing to repeat
                c.loops = 0;
                done_playing(i);
                break;
            }
            const int part = std::min(static_cast<int>(c.chunk->alen), length - at);
            add(stream + at, through_effects(i, c.chunk->abuf, part), part, volume);
            if (c.loops > 0) --c.loops;
            // Leaves the channel in the middle of the new pass when the buffer is full: with a
            // chunk of 800 bytes and 200 still to fill, the next callback starts at byte 200 with
            // 600 left.
            c.samples = c.chunk->abuf + part;
            c.left = static_cast<int>(c.chunk->alen) - part;
            at += part;
        }
        // The pass ended exactly with the buffer and more are due. The channel is rewound now,
        // because the next callback skips a channel with nothing left and the loop would stop.
        if (c.left == 0 && c.loops != 0) {
            if (c.loops > 0) --c.loops;
            c.samples = c.chunk->abuf;
            c.left = static_cast<int>(c.chunk->alen);
        }
    }
    // Called for every buffer, after all channels are in, even when none of them plays.
    if (mixer.post_mix != nullptr) mixer.post_mix(mixer.post_mix_arg, stream, length);
}

bool valid(int index) {
    return index >= 0 && index < static_cast<int>(mixer.channels.size());
}

// Every sample of an Ogg Vorbis file in the device's format, into a buffer
// SDL_malloc made; null, with SDL's error set, when it cannot be read. Read a
// device buffer's worth at a time and converted as it comes, as a streamed
// track is.
Uint8* read_vorbis(const char* file, Uint32& length) {
    OggVorbis_File vorbis{};
    if (ov_fopen(file, &vorbis) != 0) {
        SDL_SetError("%s cannot be read as Ogg Vorbis", file);
        return nullptr;
    }
    // The source format is read once, here; channel count and rate set up the converter for the
    // whole file.
    const vorbis_info* info = ov_info(&vorbis, -1);
    SDL_AudioStream* convert = info == nullptr ? nullptr
                                               : SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                                    static_cast<int>(info->rate), mixer.played.format,
                                                                    mixer.played.channels, mixer.played.freq);
    bool failed = convert == nullptr;
    if (!failed) {
        // Two bytes for each 16-bit sample: 1024 frames of stereo make a piece of 4096 bytes.
        std::vector<char> piece(static_cast<std::size_t>(mixer.played.samples) * 2 *
                                static_cast<std::size_t>(info->channels));
        int section = 0;
        for (;;) {
            // Asks for signed 16-bit samples in the machine's byte order, to match the
            // AUDIO_S16SYS the converter expects. It may return fewer bytes than asked; zero is
            // the end of the file and a negative number an error.
            const long got = ov_read(&vorbis, piece.data(), static_cast<int>(piece.size()),
                                     SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
            if (got == OV_HOLE) continue;  // a gap in the data: go on after it
            if (got < 0) failed = true;
            if (got <= 0) break;
            if (SDL_AudioStreamPut(convert, piece.data(), static_cast<int>(got)) != 0) {
                failed = true;
                break;
            }
        }
        // The converter holds back some samples while it waits for more input; without the flush
        // the end of the sound would be missing.
        failed = failed || SDL_AudioStreamFlush(convert) != 0;
    }
    ov_clear(&vorbis);
    // The converter has gathered the whole sound by now, so its size is known and one allocation
    // is enough.
    const int available = failed ? 0 : SDL_AudioStreamAvailable(convert);
    auto* samples = available > 0 ? static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(available))) : nullptr;
    if (samples != nullptr) length = static_cast<Uint32>(SDL_AudioStreamGet(convert, samples, available));
    if (convert != nullptr) SDL_FreeAudioStream(convert);
    if (samples == nullptr) SDL_SetError("%s holds no sound that can be decoded", file);
    return samples;
}

// A WAV file's samples in the device's format, as read_vorbis gives them.
Uint8* read_wave(const char* file, Uint32& length) {
    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;  // SDL_malloc'd, as the chunk's samples are
    if (SDL_LoadWAV(file, &wave, &samples, &length) == nullptr) return nullptr;
    // Already in the device's format: the loaded buffer is handed over as it is.
    if (wave.format == mixer.played.format && wave.channels == mixer.played.channels && wave.freq == mixer.played.freq)
        return samples;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, mixer.played.format, mixer.played.channels,
                          mixer.played.freq) < 0) {
        SDL_free(samples);
        return nullptr;
    }
    // Cuts off a broken last frame, which the converter could not use: 16-bit stereo has 4 bytes a
    // frame, so 1003 bytes become 1003 / 4 * 4 = 1000.
    const Uint32 frame = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    convert.len = static_cast<int>(length / frame * frame);
    // SDL converts in place and can need more room on the way than the input takes, so the buffer
    // is len_mult times as long; len_cvt then gives the size of the result.
    convert.buf = static_cast<Uint8*>(SDL_calloc(1, static_cast<std::size_t>(convert.len) * convert.len_mult));
    if (convert.buf == nullptr) {
        SDL_free(samples);
        SDL_OutOfMemory();
        return nullptr;
    }
    std::memcpy(convert.buf, samples, static_cast<std::size_t>(convert.len));
    SDL_free(samples);
    if (SDL_ConvertAudio(&convert) < 0) {
        SDL_free(convert.buf);
        return nullptr;
    }
    length = static_cast<Uint32>(convert.len_cvt);
    return convert.buf;
}

// Four characters and the ending null make the 5. A file that cannot be opened or is shorter
// answers false, so LoadWAV goes on to read_wave, which sets the error.
bool starts_with(const char* file, const char (&magic)[5]) {
    SDL_RWops* in = SDL_RWFromFile(file, "rb");
    if (in == nullptr) return false;
    char head[4] = {};
    const bool read = SDL_RWread(in, head, 1, 4) == 4;
    SDL_RWclose(in);
    return read && std::memcmp(head, magic, 4) == 0;
}

}  // namespace

int Init(int flags) {
    return flags;  // the codecs are built in
}

void Quit() {}

int OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    // A second open succeeds and changes nothing, whatever format it asks for.
    if (mixer.id != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = format;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = static_cast<Uint16>(chunksize);
    wanted.callback = &mix;
    SDL_AudioSpec got{};
    // The device may choose its own rate and channel count but not the sample format, which SDL
    // converts if it must. That is why the rest of the code uses what was got and not what was
    // asked.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) return -1;
    mixer.played = got;
    // Starts again with MIX_CHANNELS fresh channels, replacing any count set before the device was
    // opened.
    mixer.channels.assign(MIX_CHANNELS, channel{});
    mixer.scratch.assign(got.size, 0);
    mixer.id = id;
    // SDL opens the device paused, so the callback first runs here, when the format, channels and
    // scratch buffer are ready.
    SDL_PauseAudioDevice(id, 0);
    return 0;
}

void CloseAudio() {
    if (mixer.id == 0) return;
    SDL_CloseAudioDevice(mixer.id);  // waits for the audio thread
    // Cleared before the effects are told, so a callback that calls back into the mixer does not
    // lock a closed device.
    mixer.id = 0;
    for (int i = 0; i < static_cast<int>(mixer.channels.size()); ++i) remove_effects(i);
    // Drops the post-mix function and the channel volumes too, so both must be set again after a
    // new OpenAudio. Chunks are left to the caller.
    mixer = device{};
}

int QuerySpec(int* frequency, Uint16* format, int* channels) {
    if (mixer.id == 0) return 0;
    if (frequency != nullptr) *frequency = mixer.played.freq;
    if (format != nullptr) *format = mixer.played.format;
    if (channels != nullptr) *channels = mixer.played.channels;
    return 1;
}

void SetPostMix(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg) {
    // The function and its argument change together; otherwise the audio thread could call the new
    // one with the old argument.
    const locked held;
    mixer.post_mix = mix_func;
    mixer.post_mix_arg = arg;
}

int AllocateChannels(int numchans) {
    // A negative number only asks how many channels there are.
    if (numchans < 0) return static_cast<int>(mixer.channels.size());
    const locked held;
    // Halted before they are cut off, so that the effects of those still playing hear that they
    // are done.
    for (int i = numchans; i < static_cast<int>(mixer.channels.size()); ++i) HaltChannel(i);
    mixer.channels.resize(static_cast<std::size_t>(numchans));
    return numchans;
}

// Wraps the caller's samples without copying or converting them: they must already be in the
// device's format and outlive the chunk. With allocated at 0, FreeChunk frees only the chunk
// itself.
Mix_Chunk* QuickLoad_RAW(Uint8* mem, Uint32 len) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (chunk == nullptr) {
        SDL_OutOfMemory();
        return nullptr;
    }
    *chunk = Mix_Chunk{0, mem, len, MIX_MAX_VOLUME};
    return chunk;
}

Mix_Chunk* LoadWAV(const char* file) {
    if (mixer.id == 0) {
        SDL_SetError("Audio device hasn't been opened");
        return nullptr;
    }
    Uint32 length = 0;
    Uint8* samples = starts_with(file, "OggS") ? read_vorbis(file, length) : read_wave(file, length);
    if (samples == nullptr) return nullptr;
    Mix_Chunk* chunk = QuickLoad_RAW(samples, length);
    if (chunk == nullptr) {
        SDL_free(samples);
        return nullptr;
    }
    // From here the chunk owns its samples, and FreeChunk gives them back with SDL_free; both
    // readers allocate to suit.
    chunk->allocated = 1;
    return chunk;
}

void FreeChunk(Mix_Chunk* chunk) {
    if (chunk == nullptr) return;
    {
        // Every channel lets go of the chunk before its memory is freed, or the audio thread would
        // go on reading it. Once the lock is released no channel points there.
        const locked held;
        for (auto& c : mixer.channels) {
            if (c.chunk != chunk) continue;
            c.chunk = nullptr;
            c.left = 0;
            c.loops = 0;
        }
    }
    if (chunk->allocated != 0) SDL_free(chunk->abuf);
    SDL_free(chunk);
}

int PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    if (chunk == nullptr) {
        SDL_SetError("Tried to play a NULL chunk");
        return -1;
    }
    const locked held;
    if (!valid(channel)) {
        SDL_SetError("No such channel: %d", channel);
        return -1;
    }
    auto& c = mixer.channels[static_cast<std::size_t>(channel)];
    // Effects belong to the sound being replaced and go with it. On an idle channel they stay, so
    // effects registered just before this call apply to the new sound.
    if (playing(c)) done_playing(channel);
    c.chunk = chunk;
    c.samples = chunk->abuf;
    c.left = static_cast<int>(chunk->alen);
    // Counts the passes after the first: 0 plays once, 2 plays three times, -1 repeats until
    // halted.
    c.loops = loops;
    c.paused = false;
    return channel;
}

int HaltChannel(int channel) {
    const locked held;
    if (channel == -1) {
        for (int i = 0; i < static_cast<int>(mixer.channels.size()); ++i) HaltChannel(i);
        return 0;
    }
    if (!valid(channel)) return 0;
    auto& c = mixer.channels[static_cast<std::size_t>(channel)];
    // An idle channel is left alone and keeps effects registered for its next sound.
    if (c.left > 0) {
        done_playing(channel);
        c.left = 0;
        c.loops = 0;
    }
    return 0;
}

namespace {

// Pausing and resuming touch only channels that are playing; -1 is all.
void set_paused(int channel, bool paused) {
    const locked held;
    if (channel == -1) {
        for (auto& c : mixer.channels)
            if (c.left > 0) c.paused = paused;
    } else if (valid(channel) && mixer.channels[static_cast<std::size_t>(channel)].left > 0) {
        mixer.channels[static_cast<std::size_t>(channel)].paused = paused;
    }
}

}  // namespace

void Pause(int channel) {
    set_paused(channel, true);
}

void Resume(int channel) {
    set_paused(channel, false);
}

// A negative channel counts those both playing and paused; any other answers 1 or 0 for itself.
int Paused(int channel) {
    const locked held;
    if (channel < 0) {
        return static_cast<int>(std::count_if(mixer.channels.begin(), mixer.channels.end(),
                                              [](const auto& c) { return playing(c) && c.paused; }));
    }
    // Told to pause and not played again since, as the library answers.
    return valid(channel) && mixer.channels[static_cast<std::size_t>(channel)].paused ? 1 : 0;
}

int Playing(int channel) {
    const locked held;
    if (channel < 0) {
        return static_cast<int>(
            std::count_if(mixer.channels.begin(), mixer.channels.end(), [](const auto& c) { return playing(c); }));
    }
    return valid(channel) && playing(mixer.channels[static_cast<std::size_t>(channel)]) ? 1 : 0;
}

int Volume(int channel, int volume) {
    const locked held;
    if (!valid(channel)) return 0;
    auto& c = mixer.channels[static_cast<std::size_t>(channel)];
    const int before = c.volume;
    // A negative volume only asks; a larger one than MIX_MAX_VOLUME is capped, so 200 sets 128.
    // The setting stays with the channel from one sound to the next.
    if (volume >= 0) c.volume = std::min(volume, MIX_MAX_VOLUME);
    return before;
}

int RegisterEffect(int chan, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg) {
    if (f == nullptr) {
        SDL_SetError("NULL effect callback");
        return 0;
    }
    const locked held;
    if (!valid(chan)) {
        SDL_SetError("Invalid channel number");
        return 0;
    }
    // Goes last in the list, so it works on what the earlier effects made, from the next buffer
    // mixed.
    mixer.channels[static_cast<std::size_t>(chan)].effects.push_back({f, d, arg});
    return 1;
}

int UnregisterAllEffects(int channel) {
    const locked held;
    if (!valid(channel)) {
        SDL_SetError("Invalid channel number");
        return 0;
    }
    remove_effects(channel);
    return 1;
}

}  // namespace platform::channel_mixer
