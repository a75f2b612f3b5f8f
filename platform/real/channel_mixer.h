#pragma once
#include <SDL_mixer.h>

namespace platform {

// The game's own mixer of sound channels on one SDL audio device: the few
// mixer calls the game's audio makes, with the same signatures and the same
// sums, without the mixer library, which brings its codecs (FluidSynth, GLib
// and some forty libraries more) into the process with it. Each channel plays
// a chunk of samples in the device's format, once or looped, through the
// effects registered on it (a streamed track fills them in), at its own
// volume; the channels are added with SDL's clipping mix, in their order.
// Clips are read from WAV or Ogg Vorbis files and converted to the device's
// format once. One device for the process, as the library has: the calls
// come from one thread, the audio thread only mixes.
namespace channel_mixer {

int Init(int flags);
void Quit();
int OpenAudio(int frequency, Uint16 format, int channels, int chunksize);
void CloseAudio();
int QuerySpec(int* frequency, Uint16* format, int* channels);
void SetPostMix(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg);
int AllocateChannels(int numchans);
Mix_Chunk* QuickLoad_RAW(Uint8* mem, Uint32 len);
Mix_Chunk* LoadWAV(const char* file);
void FreeChunk(Mix_Chunk* chunk);
int PlayChannel(int channel, Mix_Chunk* chunk, int loops);
int HaltChannel(int channel);
void Pause(int channel);
void Resume(int channel);
int Paused(int channel);
int Playing(int channel);
int Volume(int channel, int volume);
int RegisterEffect(int chan, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg);
int UnregisterAllEffects(int channel);

}  // namespace channel_mixer
}  // namespace platform
