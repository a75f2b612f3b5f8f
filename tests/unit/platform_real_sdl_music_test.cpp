/*
 * Plays Ogg clips through platform::sdl_audio on SDL's dummy driver and follows them by the count
 * of frames streamed, since nothing can be heard. SetUp generates a 0.3 second tone with sox and a
 * file that is not Vorbis; each test then builds its own sdl_audio over that folder. Playback
 * advances outside the test's own calls, so progress is polled with a time limit, and log_ shows
 * whether anything was complained of.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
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

// Copies the text, since a string_view need not outlive the call, and drops the level.
struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

// Music clips under music/, made with sox (a build dependency of the game's
// sounds) as the game's own are.
class sdl_music_test : public testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp before folder_ is set, and TearDown still runs; that is why it
        // tests folder_ for being empty.
        if (std::system("sox --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "sox is not installed (Debian package sox)";
        char pattern[] = "/tmp/durnhollow-music-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::create_directory(folder_ / "music");
        const std::string tone =
            "sox -n -r 22050 -c 1 " + (folder_ / "music" / "tone.ogg").string() + " synth 0.3 sine 440 vol 0.1";
        ASSERT_EQ(std::system(tone.c_str()), 0);
        std::ofstream(folder_ / "music" / "broken.ogg") << "not a vorbis stream";
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // no real sound device in tests
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    // Waits, up to a generous limit, for the condition.
    template <typename F>
    static bool eventually(F condition) {
        for (int i = 0; i < 500; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return condition();
    }

    // Frames in tone.ogg: 0.3 seconds at 22050 a second, 66150 / 10 = 6615. Multiplying first
    // keeps the integer division exact.
    static constexpr long long clip_frames = 22050 * 3 / 10;
    std::filesystem::path folder_;
    recording_log log_;
};

TEST_F(sdl_music_test, a_looping_track_streams_on_past_its_end_pauses_and_stops) {
    sdl_audio audio(folder_, log_);
    ASSERT_FALSE(audio.silent());
    const platform::sound_id music = audio.create_source("Music", "music/tone", true);
    EXPECT_TRUE(audio.streamed(music));
    EXPECT_EQ(audio.frames_streamed(music), 0);  // nothing decoded before it plays

    audio.play(music);
    // More than 13230 frames cannot come from one pass over a 6615-frame clip, so the track must
    // have started again.
    EXPECT_TRUE(eventually([&] { return audio.frames_streamed(music) > 2 * clip_frames; })) << "it loops";
    EXPECT_TRUE(audio.is_playing(music));

    audio.pause(music);
    EXPECT_EQ(audio.state(music), sound_state::paused);
    const long long paused_at = audio.frames_streamed(music);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(audio.frames_streamed(music), paused_at);
    audio.play(music);  // resumes where it was
    EXPECT_TRUE(eventually([&] { return audio.frames_streamed(music) > paused_at; }));

    audio.stop(music);
    EXPECT_FALSE(audio.is_playing(music));
    // stop() puts the count back to zero, while a track that ends by itself keeps its count, as
    // the next test reads it.
    EXPECT_EQ(audio.frames_streamed(music), 0);
    audio.destroy(music);
    EXPECT_EQ(audio.state(music), sound_state::destroyed);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(sdl_music_test, a_track_played_once_ends_by_itself_and_sound_effects_are_not_streamed) {
    sdl_audio audio(folder_, log_);
    ASSERT_FALSE(audio.silent());
    const platform::sound_id once = audio.create_source("jingle", "music/tone", false);
    audio.play(once);
    EXPECT_TRUE(audio.is_playing(once));
    EXPECT_TRUE(eventually([&] { return !audio.is_playing(once); }));
    EXPECT_EQ(audio.state(once), sound_state::stopped);
    EXPECT_GE(audio.frames_streamed(once), clip_frames - 1);

    // Outside music/ a clip is decoded whole, as before.
    std::filesystem::copy_file(folder_ / "music" / "tone.ogg", folder_ / "tone.ogg");
    // This is the same tone copied out of music/, so where the clip lies is what decides
    // streaming.
    EXPECT_FALSE(audio.streamed(audio.create_source("effect", "tone", false)));
}

TEST_F(sdl_music_test, tracks_made_before_the_device_opens_get_channels_of_their_own) {
    sdl_audio audio(folder_, log_);
    std::vector<platform::sound_id> tracks;
    for (int i = 0; i < 12; ++i) tracks.push_back(audio.create_source("Music", "music/tone", true));
    for (platform::sound_id id : tracks) audio.play(id);
    ASSERT_FALSE(audio.silent());
    // Each of the twelve has to get past 6615 frames itself, so a track left without a channel
    // times out here.
    for (platform::sound_id id : tracks)
        EXPECT_TRUE(eventually([&] { return audio.frames_streamed(id) > clip_frames; })) << "track " << id;
    audio.stop(tracks.front());
    // Stopping the first track would silence the last as well if the two shared a channel.
    EXPECT_TRUE(audio.is_playing(tracks.back()));
}

TEST_F(sdl_music_test, a_track_that_is_not_vorbis_plays_silently_and_says_so) {
    sdl_audio audio(folder_, log_);
    const platform::sound_id music = audio.create_source("Music", "music/broken", true);
    audio.play(music);
    // Creating and playing together may log just one line; the assertion also guards the read of
    // lines[0].
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_THAT(log_.lines[0], HasSubstr("broken.ogg cannot be read"));
    EXPECT_TRUE(audio.is_playing(music));  // silence never ends by itself
    audio.stop(music);
    EXPECT_FALSE(audio.is_playing(music));
}

}  // namespace
