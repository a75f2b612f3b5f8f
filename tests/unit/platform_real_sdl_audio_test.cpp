#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/real/sdl_audio.h"

namespace {

using namespace std::chrono_literals;
using platform::sdl_audio;
using platform::sound_state;
using testing::HasSubstr;

struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

// A mono 16-bit PCM wave of the given length: a quiet square tone.
void write_wave(const std::filesystem::path& file, std::chrono::milliseconds length) {
    constexpr std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * length.count() / 1000);
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 == 0 ? 0x0400 : 0xFC00);
}

// The audio thread stands still while the mixer is held.
long long buffers_mixed_in(const sdl_audio& audio, std::chrono::milliseconds wait) {
    const long long before = audio.buffers_mixed();
    std::this_thread::sleep_for(wait);
    return audio.buffers_mixed() - before;
}

class sdl_audio_test : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/durnhollow-audio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        write_wave(folder_ / "click.wav", 30ms);
        write_wave(folder_ / "theme.wav", 200ms);
        // Set before SDL starts its audio: no real sound device in tests.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    recording_log log_;
};

TEST_F(sdl_audio_test, sources_play_pause_end_and_loop_on_a_device) {
    sdl_audio audio(folder_, log_);
    ASSERT_FALSE(audio.silent()) << (log_.lines.empty() ? "" : log_.lines[0]);
    // More sources than the mixer starts with, so that channels have to grow.
    std::vector<platform::sound_id> crowd;
    for (int i = 0; i < 20; ++i) crowd.push_back(audio.create_source("crowd", "theme", true));
    for (platform::sound_id id : crowd) audio.play(id);
    const platform::sound_id click = audio.create_source("button", "click", false);
    const platform::sound_id music = crowd.back();

    audio.play(click);
    EXPECT_TRUE(audio.is_playing(click));
    // A clip that is not looping ends by itself.
    for (int i = 0; i < 500 && audio.is_playing(click); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(audio.is_playing(click));
    EXPECT_EQ(audio.state(click), sound_state::stopped);
    std::this_thread::sleep_for(300ms);  // longer than the theme: it loops on
    EXPECT_TRUE(audio.is_playing(music));

    audio.pause(music);
    EXPECT_FALSE(audio.is_playing(music));
    EXPECT_EQ(audio.state(music), sound_state::paused);
    audio.play(music);
    EXPECT_TRUE(audio.is_playing(music));
    audio.stop(music);
    EXPECT_FALSE(audio.is_playing(music));
    audio.destroy(music);
    EXPECT_EQ(audio.state(music), sound_state::destroyed);
    audio.play(music);  // a destroyed source stays quiet
    EXPECT_FALSE(audio.is_playing(music));
    EXPECT_TRUE(audio.is_playing(crowd.front()));
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(sdl_audio_test, a_missing_clip_is_logged_once_and_plays_silently) {
    sdl_audio audio(folder_, log_);
    const platform::sound_id first = audio.create_source("horn", "war-horn", false);
    const platform::sound_id second = audio.create_source("horn again", "war-horn", false);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_THAT(log_.lines[0], HasSubstr("war-horn"));

    audio.play(first);
    audio.play(second);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(audio.is_playing(first));  // silence never ends by itself
    audio.stop(first);
    EXPECT_FALSE(audio.is_playing(first));
    EXPECT_TRUE(audio.is_playing(second));
}

// A screen makes its sources as it is built, and may play one: that opens
// no device and decodes nothing. The settle after the frame is shown opens
// the device and starts what was played meanwhile.
TEST_F(sdl_audio_test, making_sources_opens_no_device_until_one_plays) {
    std::filesystem::create_directory(folder_ / "music");
    write_wave(folder_ / "music" / "march.wav", 200ms);
    sdl_audio audio(folder_, log_);
    const platform::sound_id click = audio.create_source("button", "click", false);
    const platform::sound_id fanfare = audio.create_source("fanfare", "theme", false);
    audio.create_source("Music", "music/march", true);
    audio.set_volume(platform::volume_settings{});
    audio.settle();
    EXPECT_FALSE(audio.device_open());
    EXPECT_FALSE(audio.is_playing(click));
    EXPECT_EQ(audio.state(fanfare), sound_state::stopped);

    audio.play(click);
    EXPECT_FALSE(audio.device_open());
    EXPECT_TRUE(audio.is_playing(click));
    audio.settle();
    EXPECT_TRUE(audio.device_open());
    EXPECT_TRUE(audio.is_playing(click));
    EXPECT_GT(audio.mixer_volume(click), 0);
    for (int i = 0; i < 500 && audio.is_playing(click); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(audio.is_playing(click)) << "a decoded clip ends by itself";
    audio.play(fanfare);
    EXPECT_TRUE(audio.is_playing(fanfare));
    EXPECT_TRUE(log_.lines.empty());
}

// Closed for the end of the process, every sound stops at once and the audio
// thread mixes nothing more; the object still answers and goes cleanly, and
// the process ends without waiting on the device. In a child process: the
// device it leaves open is not for the tests after it.
TEST_F(sdl_audio_test, closed_for_exit_it_falls_silent_and_lets_the_process_end) {
    EXPECT_EXIT(
        {
            bool sound = false;
            {
                sdl_audio audio(folder_, log_);
                const platform::sound_id theme = audio.create_source("Music", "theme", true);
                audio.play(theme);
                audio.settle();
                sound = !audio.silent() && buffers_mixed_in(audio, 100ms) > 0;
                audio.close_for_exit();
                sound = sound && audio.held() && buffers_mixed_in(audio, 150ms) == 0;
                audio.play(theme);
                audio.settle();
                sound = sound && audio.held() && buffers_mixed_in(audio, 100ms) == 0;
                audio.destroy(theme);
            }
            std::exit(sound ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(sdl_audio_test, without_a_sound_device_states_are_kept_silently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sdl_audio audio(folder_, log_);
    EXPECT_TRUE(audio.silent());
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_THAT(log_.lines[0], HasSubstr("silently"));

    const platform::sound_id click = audio.create_source("button", "click", false);
    EXPECT_FALSE(audio.is_playing(click));
    audio.play(click);
    std::this_thread::sleep_for(100ms);  // longer than the clip
    EXPECT_TRUE(audio.is_playing(click));
    audio.pause(click);
    EXPECT_EQ(audio.state(click), sound_state::paused);
    audio.play(click);
    EXPECT_TRUE(audio.is_playing(click));
    audio.stop(click);
    EXPECT_FALSE(audio.is_playing(click));
}

TEST_F(sdl_audio_test, without_the_mixer_library_it_says_why_once_and_plays_silently) {
    sdl_audio audio(folder_, log_, "libdurnhollow-no-such-mixer.so.0");
    const platform::sound_id click = audio.create_source("button", "click", false);
    const platform::sound_id theme = audio.create_source("theme", "theme", true);
    audio.play(click);
    audio.play(theme);
    audio.settle();
    EXPECT_FALSE(audio.device_open());
    EXPECT_TRUE(audio.silent());
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_THAT(log_.lines[0], HasSubstr("no sound: the sound mixer cannot be loaded"));
    EXPECT_THAT(log_.lines[0], HasSubstr("libdurnhollow-no-such-mixer.so.0"));
    EXPECT_THAT(log_.lines[0], HasSubstr("the game plays silently"));

    std::this_thread::sleep_for(100ms);  // longer than the clip
    EXPECT_TRUE(audio.is_playing(click));
    EXPECT_EQ(audio.mixer_volume(click), -1);
    audio.pause(theme);
    EXPECT_EQ(audio.state(theme), sound_state::paused);
    audio.stop(click);
    EXPECT_FALSE(audio.is_playing(click));
    audio.destroy(theme);
    EXPECT_EQ(audio.state(theme), sound_state::destroyed);
    audio.close_for_exit();
    EXPECT_EQ(log_.lines.size(), 1u);
}

TEST_F(sdl_audio_test, music_and_sounds_take_their_own_volumes_on_their_channels) {
    std::filesystem::create_directory(folder_ / "music");
    write_wave(folder_ / "music" / "march.wav", 200ms);
    sdl_audio audio(folder_, log_);
    platform::volume_settings volume;
    volume.music_volume = 50;
    volume.sound_volume = 100;
    audio.set_volume(volume);  // before the device opens, as the game does at start
    const platform::sound_id music = audio.create_source("Music", "music/march", true);
    const platform::sound_id click = audio.create_source("button", "click", true);
    ASSERT_FALSE(audio.silent());
    audio.play(music);
    audio.play(click);
    // Levels are heard on a square law: half the level is a quarter of the gain.
    EXPECT_EQ(audio.mixer_volume(music), 32);
    EXPECT_EQ(audio.mixer_volume(click), 128);

    volume.music_muted = true;
    volume.sound_volume = 10;
    audio.set_volume(volume);  // while both play
    EXPECT_EQ(audio.mixer_volume(music), 0);
    EXPECT_EQ(audio.mixer_volume(click), 1);

    // A sound on the channel the muted music gave up is heard at the sounds' level.
    audio.destroy(music);
    const platform::sound_id second = audio.create_source("button", "click", false);
    audio.play(second);
    EXPECT_EQ(audio.mixer_volume(second), 1);
    EXPECT_EQ(audio.mixer_volume(music), -1);
}

TEST_F(sdl_audio_test, the_audio_thread_sleeps_while_nothing_is_heard) {
    sdl_audio audio(folder_, log_);
    ASSERT_FALSE(audio.silent());
    const platform::sound_id music = audio.create_source("Music", "theme", true);
    const platform::sound_id click = audio.create_source("button", "click", false);
    audio.settle();
    EXPECT_TRUE(audio.held()) << "nothing plays";
    EXPECT_EQ(buffers_mixed_in(audio, 150ms), 0);

    audio.play(music);
    EXPECT_FALSE(audio.held());
    EXPECT_GT(buffers_mixed_in(audio, 150ms), 0);

    platform::volume_settings volume;
    volume.music_muted = true;
    audio.set_volume(volume);
    EXPECT_FALSE(audio.held()) << "the theme is a sound, heard with the music muted";
    volume.music_muted = false;
    audio.set_volume(volume);
    audio.pause(music);
    EXPECT_TRUE(audio.held()) << "paused";
    audio.play(music);
    EXPECT_FALSE(audio.held()) << "resumed";

    volume.sound_muted = true;
    audio.set_volume(volume);
    EXPECT_TRUE(audio.held()) << "muted";
    EXPECT_EQ(buffers_mixed_in(audio, 150ms), 0);
    // A muted click ends at once rather than waiting to be heard on unmuting.
    audio.play(click);
    EXPECT_TRUE(audio.held());
    EXPECT_FALSE(audio.is_playing(click));
    EXPECT_TRUE(audio.is_playing(music)) << "a muted loop plays on where it was";

    volume.sound_muted = false;
    audio.set_volume(volume);
    audio.stop(music);
    audio.play(click);
    EXPECT_FALSE(audio.held()) << "the click is heard";
    for (int i = 0; i < 100 && audio.is_playing(click); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(audio.is_playing(click));
    audio.settle();
    EXPECT_TRUE(audio.held()) << "the click ended by itself";
}

}  // namespace
