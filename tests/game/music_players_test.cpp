#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/recording_audio.h"
#include "tests/game/headless_game.h"
#include "ui/Music.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {
namespace {

using platform::sound_state;
using testing::headless_game;

const std::vector<std::string> tags = {"Music", "Music2", "Music3"};

// A game past its new-game set-up at the given tutorial stage, so that
// opening a screen neither sets up a game nor (past stage 8) runs the script.
void prepare(headless_game& game, std::int32_t stage) {
    game.store().setInt("day", 1);
    game.store().setInt("firstboot", 1);
    game.store().setInt("tutorialstep", stage);
}

// The sources of that name the game ever made, in the order it made them.
std::vector<platform::recording_audio::source> sources(headless_game& game, const std::string& name) {
    std::vector<platform::recording_audio::source> found;
    for (const auto& s : game.world.audio.sources())
        if (s.name == name) found.push_back(s);
    return found;
}

sound_state state_of(headless_game& game, platform::sound_id id) {
    return game.world.audio.sources().at(static_cast<std::size_t>(id)).state;
}

void go(headless_game& game, const std::string& screen) {
    game.open(screen);
    game.frames(2);
}

// Counts the starts a source is given: the recording fake cannot tell a
// restart from a track left playing.
class counting_audio final : public platform::audio {
public:
    platform::sound_id create_source(const std::string& name, const std::string& clip, bool loop) override {
        return inner.create_source(name, clip, loop);
    }
    void play(platform::sound_id id) override {
        ++plays;
        inner.play(id);
    }
    void stop(platform::sound_id id) override { inner.stop(id); }
    void pause(platform::sound_id id) override { inner.pause(id); }
    bool is_playing(platform::sound_id id) const override { return inner.is_playing(id); }
    void destroy(platform::sound_id id) override { inner.destroy(id); }

    platform::recording_audio inner;
    int plays = 0;
};

TEST(music_players, play_twice_starts_the_track_once_and_stop_then_play_starts_it_again) {
    counting_audio audio;
    {
        Music player(audio, "Music", music_tracks::tutorial_first);
        EXPECT_FALSE(player.playing());  // silent until asked
        EXPECT_TRUE(audio.inner.sources().at(0).loop);
        player.PlayMusic();
        player.PlayMusic();
        EXPECT_EQ(audio.plays, 1);
        EXPECT_TRUE(player.playing());
        player.StopMusic();
        player.StopMusic();  // stopping a silent track does nothing more
        EXPECT_FALSE(player.playing());
        player.PlayMusic();
        EXPECT_EQ(audio.plays, 2);
    }
    EXPECT_EQ(audio.inner.sources().at(0).state, sound_state::destroyed);
}

TEST(music_players, the_main_screen_places_one_player_per_tag_and_they_outlive_every_screen) {
    headless_game game;
    // In the tutorial's middle, where no keeper takes over from the players.
    game.store().setString("lang", "eng");
    prepare(game, 5);
    go(game, "SampleScene 1");
    engine::host& host = game.runtime->host();
    std::vector<Music*> players;
    for (const auto& tag : tags) {
        Music* player = find_music(host, tag);
        ASSERT_NE(player, nullptr) << tag;
        EXPECT_FALSE(player->playing()) << tag;
        players.push_back(player);
    }
    EXPECT_EQ(find_music(host, "Music4"), nullptr);
    EXPECT_EQ(find_music(host, "musicscript"), nullptr);  // kept, but not a player

    players[1]->PlayMusic();
    for (const char* screen : {"Economy", "army", "settings", "SampleScene 1", "police", "SampleScene 1"}) {
        go(game, screen);
        for (std::size_t i = 0; i < tags.size(); ++i) {
            EXPECT_EQ(find_music(host, tags[i]), players[i]) << tags[i] << " on " << screen;
            EXPECT_EQ(sources(game, tags[i]).size(), 1u) << tags[i] << " on " << screen;
        }
        EXPECT_TRUE(players[1]->playing()) << screen;
        EXPECT_FALSE(players[0]->playing()) << screen;
    }
}

TEST(music_players, skip_stops_all_three_players) {
    headless_game game;
    prepare(game, 999);
    go(game, "SampleScene 1");
    game.store().setInt("tutorialstep", 5);
    for (const auto& tag : tags) find_music(game.runtime->host(), tag)->PlayMusic();
    game.screen().call("menubuttonhandler.open", "skip");
    game.frames(1);
    for (const auto& tag : tags) EXPECT_FALSE(find_music(game.runtime->host(), tag)->playing()) << tag;
    EXPECT_EQ(game.store().getInt("tutorialstep"), 999);
}

// The sources playing now, by name.
std::vector<std::string> playing_now(headless_game& game) {
    std::vector<std::string> names;
    for (const auto& s : game.world.audio.sources())
        if (s.state == sound_state::playing) names.push_back(s.name);
    return names;
}

TEST(main_screen_song, plays_after_the_tutorial_until_the_keeper_takes_over_and_never_beside_it) {
    headless_game game;
    prepare(game, 999);
    go(game, "SampleScene 1");
    EXPECT_EQ(playing_now(game), std::vector<std::string>{music_tracks::oldsong_tag});
    EXPECT_EQ(sources(game, music_tracks::oldsong_tag).at(0).clip, music_tracks::oldsong);
    // Another screen's keeper takes over; back on the map it plays on alone.
    for (const char* screen : {"police", "SampleScene 1", "Economy", "SampleScene 1"}) {
        go(game, screen);
        EXPECT_EQ(playing_now(game), std::vector<std::string>{"musicscript"}) << screen;
    }
}

TEST(main_screen_song, the_tutorial_stops_it_and_its_last_track_gives_way_to_it_after_the_end) {
    headless_game game;
    game.store().setString("lang", "eng");
    game.store().setInt("day", 1);
    game.store().setInt("tutorialstep", 8);
    go(game, "SampleScene 1");
    game.run(10);  // past step 42
    EXPECT_EQ(playing_now(game), std::vector<std::string>{"Music3"});
    game.run(20);  // the tutorial has ended; 55 seconds until its song
    EXPECT_EQ(game.store().getInt("tutorialstep"), 9);
    EXPECT_EQ(playing_now(game), std::vector<std::string>{"Music3"});
    game.run(50);
    EXPECT_EQ(playing_now(game), std::vector<std::string>{music_tracks::oldsong_tag});

    // The keeper takes over from whatever plays: the tutorial's last track too.
    find_music(game.runtime->host(), "Music3")->PlayMusic();
    go(game, "settings");
    EXPECT_EQ(playing_now(game), std::vector<std::string>{"musicscript"});

    // A new game: the opening stops the song.
    find_music(game.runtime->host(), music_tracks::oldsong_tag)->PlayMusic();
    game.store().setInt("tutorialstep", 0);
    go(game, "SampleScene 1");
    EXPECT_FALSE(find_music(game.runtime->host(), music_tracks::oldsong_tag)->playing());
    EXPECT_TRUE(find_music(game.runtime->host(), "Music")->playing());
}

TEST(music_keeper, after_the_tutorial_the_first_keeper_plays_on_across_screens_and_later_ones_go) {
    headless_game game;
    prepare(game, 999);
    go(game, "police");
    const auto first = sources(game, "musicscript");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].clip, music_tracks::background);
    EXPECT_TRUE(first[0].loop);
    musicscript* kept = musicscript::musicplay(game.runtime->host());
    ASSERT_NE(kept, nullptr);
    const platform::sound_id music = kept->source();
    EXPECT_EQ(state_of(game, music), sound_state::playing);

    // Screens with a keeper and screens without one, the main screen among them.
    for (const char* screen : {"Economy", "SampleScene 1", "army", "politics", "technology", "decisions", "shop",
                               "Achievements", "settings", "expeditions", "forwardbase", "fbeconomy"}) {
        go(game, screen);
        EXPECT_EQ(musicscript::musicplay(game.runtime->host()), kept) << screen;
        EXPECT_EQ(state_of(game, music), sound_state::playing) << screen;
        int playing = 0;
        for (const auto& s : sources(game, "musicscript")) playing += s.state == sound_state::playing ? 1 : 0;
        EXPECT_EQ(playing, 1) << "one copy only, on " << screen;
    }
}

TEST(music_keeper, during_the_tutorial_a_keeper_removes_its_music_and_the_first_after_it_survives) {
    headless_game game;
    prepare(game, 8);
    // Screens without the tutorial script, so that only the keeper acts.
    go(game, "police");
    ASSERT_EQ(sources(game, "musicscript").size(), 1u);
    EXPECT_EQ(sources(game, "musicscript")[0].state, sound_state::destroyed);
    EXPECT_EQ(musicscript::musicplay(game.runtime->host()), nullptr);
    go(game, "settings");
    EXPECT_EQ(musicscript::musicplay(game.runtime->host()), nullptr);

    game.store().setInt("tutorialstep", 9);  // the tutorial's end
    go(game, "police");
    musicscript* kept = musicscript::musicplay(game.runtime->host());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(state_of(game, kept->source()), sound_state::playing);
    go(game, "settings");
    EXPECT_EQ(musicscript::musicplay(game.runtime->host()), kept);
}

TEST(music_keeper, the_kept_keeper_falls_silent_when_the_tutorial_comes_back) {
    headless_game game;
    prepare(game, 999);
    go(game, "police");
    const platform::sound_id music = musicscript::musicplay(game.runtime->host())->source();

    game.store().setInt("tutorialstep", 0);  // a new game after a reset
    game.frames(1);
    EXPECT_EQ(state_of(game, music), sound_state::destroyed);
    EXPECT_EQ(musicscript::musicplay(game.runtime->host()), nullptr);

    // Once the tutorial is over again, a new keeper takes its place.
    game.store().setInt("tutorialstep", 999);
    go(game, "settings");
    musicscript* next = musicscript::musicplay(game.runtime->host());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->source(), music);
    EXPECT_EQ(state_of(game, next->source()), sound_state::playing);
}

}  // namespace
}  // namespace durnhollow
