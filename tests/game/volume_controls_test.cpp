#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/Toast.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

using platform::volume_settings;
using ::testing::HasSubstr;
using testing::headless_game;

void press(headless_game& game, const std::string& button) {
    engine::widget& w = game.widget(button);
    ASSERT_TRUE(w.pressable()) << button << " cannot be pressed";
    w.press();
    game.frames(1);
}

volume_settings music_at(int level, bool muted = false) {
    volume_settings v;
    v.music_volume = level;
    v.music_muted = muted;
    return v;
}

void open_settings(headless_game& game, const volume_settings& start) {
    game.world.settings_store.save_volume(start);
    game.open("settings");
    game.frames(1);
}

TEST(volume_controls, music_buttons_step_by_ten_stop_at_the_ends_and_mute_keeps_the_level) {
    struct row {
        const char* name;
        volume_settings start;
        std::vector<std::string> presses;
        volume_settings after;
        const char* label;
        const char* mute_button;
    };
    const row rows[] = {
        {"louder up to the top and no further",
         music_at(80),
         {"musiclouder", "musiclouder", "musiclouder"},
         music_at(100),
         "Music: 100%",
         "Mute"},
        {"quieter down to nothing and no further",
         music_at(10),
         {"musicquieter", "musicquieter"},
         music_at(0),
         "Music: 0%",
         "Mute"},
        {"a level between steps goes to the step below",
         music_at(85),
         {"musicquieter"},
         music_at(80),
         "Music: 80%",
         "Mute"},
        {"a level between steps goes to the step above",
         music_at(85),
         {"musiclouder"},
         music_at(90),
         "Music: 90%",
         "Mute"},
        {"mute keeps the level", music_at(60), {"musicmute"}, music_at(60, true), "Music: muted", "Unmute"},
        {"unmute gives it back", music_at(60, true), {"musicmute"}, music_at(60), "Music: 60%", "Mute"},
        {"a step unmutes", music_at(60, true), {"musiclouder"}, music_at(70), "Music: 70%", "Mute"},
        {"a step at the top still unmutes", music_at(100, true), {"musiclouder"}, music_at(100), "Music: 100%", "Mute"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        headless_game game;
        open_settings(game, r.start);
        for (const std::string& button : r.presses) press(game, button);
        EXPECT_EQ(game.world.settings_store.volume(), r.after);
        EXPECT_EQ(game.widget("musiclevel").text(), r.label);
        EXPECT_EQ(game.widget("musicmute").text(), r.mute_button);
        EXPECT_EQ(game.widget("soundlevel").text(), "Sounds: 80%");  // the other group untouched
        // Heard at once, whatever was saved.
        ASSERT_FALSE(game.world.audio.volumes().empty());
        EXPECT_EQ(game.world.audio.volumes().back(), r.after);
        EXPECT_TRUE(game.store().sorted_keys().empty());  // not game state: a reset keeps it
    }
}

TEST(volume_controls, a_press_that_changes_nothing_neither_sets_nor_saves) {
    headless_game game;
    open_settings(game, music_at(0));
    const std::size_t saves = game.world.settings_store.saved().size();
    press(game, "musicquieter");
    EXPECT_EQ(game.world.settings_store.saved().size(), saves);
    EXPECT_TRUE(game.world.audio.volumes().empty());

    press(game, "soundlouder");
    press(game, "soundlouder");
    press(game, "soundlouder");  // at 100 already
    volume_settings expected = music_at(0);
    expected.sound_volume = 100;
    EXPECT_EQ(game.world.settings_store.saved().size(), saves + 2);
    EXPECT_EQ(game.world.settings_store.saved().back(), expected);
    EXPECT_EQ(game.world.audio.volumes().size(), 2u);
}

TEST(volume_controls, the_sound_buttons_act_on_the_sounds_alone) {
    headless_game game;
    open_settings(game, volume_settings{});
    press(game, "soundquieter");
    press(game, "soundmute");
    volume_settings expected;
    expected.sound_volume = 70;
    expected.sound_muted = true;
    EXPECT_EQ(game.world.settings_store.volume(), expected);
    EXPECT_EQ(game.world.audio.volumes().back().heard_sounds(), 0);
    EXPECT_EQ(game.world.audio.volumes().back().heard_music(), 80);
    EXPECT_EQ(game.widget("soundlevel").text(), "Sounds: muted");
    EXPECT_EQ(game.widget("soundmute").text(), "Unmute");
    EXPECT_EQ(game.widget("musiclevel").text(), "Music: 80%");
}

TEST(volume_controls, the_levels_shown_are_the_saved_ones_when_the_screen_opens_again) {
    headless_game game;
    open_settings(game, volume_settings{});
    press(game, "musicmute");
    press(game, "soundquieter");
    game.open("SampleScene 1");
    game.frames(1);
    game.open("settings");
    game.frames(1);
    EXPECT_EQ(game.widget("musiclevel").text(), "Music: muted");
    EXPECT_EQ(game.widget("soundlevel").text(), "Sounds: 70%");
    press(game, "musicmute");
    EXPECT_EQ(game.world.settings_store.volume().heard_music(), 80);
}

TEST(volume_controls, a_failed_save_is_a_toast_and_the_volume_is_heard_all_the_same) {
    headless_game game;
    open_settings(game, volume_settings{});
    game.log();
    game.world.settings_store.fail_saves("cannot replace /home/p/.config/durnhollow/settings.ini: No space left");
    press(game, "musicquieter");
    ASSERT_NE(game.toast(), nullptr);
    EXPECT_TRUE(game.toast()->isToasting());
    EXPECT_THAT(game.toast()->text(), HasSubstr("could not be saved"));
    EXPECT_THAT(game.toast()->text(), HasSubstr("No space left"));
    const std::vector<std::string> lines = game.log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("No space left"));
    EXPECT_EQ(game.world.audio.volumes().back(), music_at(70));
    EXPECT_EQ(game.widget("musiclevel").text(), "Music: 70%");

    // The next step starts from what is heard, not from what the file holds.
    game.world.settings_store.fail_saves(std::nullopt);
    press(game, "musicquieter");
    EXPECT_EQ(game.world.settings_store.saved().back(), music_at(60));
}

}  // namespace
}  // namespace durnhollow
