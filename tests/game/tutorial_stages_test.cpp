#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/mapwidgets.h"
#include "core/directions.h"
#include "screens/mainscreen.h"
#include "tests/game/tutorial_game.h"
#include "ui/Music.h"
#include "ui/musictracks.h"

namespace durnhollow {
namespace {

using testing::tutorial_game;

// A game in the middle of its tutorial: past the new-game set-up, so that the
// stage set here is the one the screen plays.
void in_stage(tutorial_game& t, std::int32_t stage) {
    t.store().setInt("day", 1);
    t.store().setInt("tutorialstep", stage);
    t.store().setInt("preparetitans", stage <= 2 ? 1 : 0);
}

constexpr const char* players[] = {"Music", "Music2", "Music3"};
constexpr const char* tabs[] = {"economyforboot", "armyforboot", "politicsforboot", "technologyforboot"};
constexpr const char* arrows[] = {"arrow1", "arrow2", "arrow3", "arrow4"};

// What a stage's screen shows a while after it opened. Tabs ("EAPT", '-'
// for one that cannot be pressed) only on the main screen; arrows ("1234",
// '-' for hidden) as far as the screen has them; players ("123" for Music,
// Music2, Music3, '-' for silent) before the screen opens and at that moment.
struct stage_row {
    std::int32_t stage;
    const char* screen;
    double at;
    const char* tabs;  // null: not the main screen
    const char* arrows;
    const char* music_before;
    const char* music;
    std::int32_t shownotif;  // 1 before the screen opens
};

const stage_row stage_rows[] = {
    {0, "SampleScene 1", 1, "----", "----", "---", "1--", 0},
    {0, "SampleScene 1", 31.5, "E---", "1---", "---", "1--", 0},
    {1, "Economy", 1, nullptr, "-", "1--", "1--", 0},
    {1, "Economy", 8.5, nullptr, "1", "1--", "1--", 0},
    {1, "Economy", 15.5, nullptr, "-", "1--", "1--", 0},
    {2, "SampleScene 1", 1, "----", "----", "1--", "1--", 0},
    {2, "SampleScene 1", 3.2, "----", "----", "1--", "---", 0},
    {2, "SampleScene 1", 3.6, "----", "----", "1--", "-2-", 0},
    {2, "SampleScene 1", 14.5, "-A--", "-2--", "1--", "-2-", 0},
    {3, "army", 1, nullptr, "", "-2-", "-2-", 0},
    {4, "SampleScene 1", 1.5, "--P-", "--3-", "-2-", "-2-", 0},
    {5, "politics", 1, nullptr, "", "-2-", "-2-", 1},
    {6, "SampleScene 1", 1.5, "---T", "---4", "-2-", "-2-", 0},
    {7, "technology", 1, nullptr, "", "-2-", "-2-", 1},
    {8, "SampleScene 1", 0.5, "----", "----", "-2-", "---", 0},
    {8, "SampleScene 1", 7.5, "----", "----", "-2-", "--3", 0},
    {8, "SampleScene 1", 20.5, "EAPT", "----", "-2-", "--3", 1},
};

TEST(tutorial_stages, each_stage_sets_its_tabs_pointers_and_music) {
    for (const stage_row& r : stage_rows) {
        tutorial_game t;
        in_stage(t, r.stage);
        t.store().setInt("shownotif", 1);
        auto& host = t.game.runtime->host();
        const char* tracks[] = {music_tracks::tutorial_first, music_tracks::tutorial_second,
                                music_tracks::tutorial_third};
        for (int i = 0; i < 3; ++i) {
            Music& m = place_music(host, t.game.world.audio, players[i], tracks[i]);
            if (r.music_before[i] != '-') m.PlayMusic();
        }
        t.open(r.screen);
        t.run(r.at);
        const std::string c = "stage " + std::to_string(r.stage) + " at " + std::to_string(r.at) + " s";
        if (r.tabs != nullptr) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(t.widget(tabs[i]).interactable(), r.tabs[i] != '-') << tabs[i] << ", " << c;
        }
        for (std::size_t i = 0; r.arrows[i] != '\0'; ++i) {
            EXPECT_EQ(t.widget(arrows[i]).visible(), r.arrows[i] != '-') << arrows[i] << ", " << c;
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(t.playing(players[i]), r.music[i] != '-') << players[i] << ", " << c;
        EXPECT_EQ(t.store().getInt("shownotif"), r.shownotif) << c;
        EXPECT_EQ(t.store().getInt("tutorialstep"), r.stage == 8 && r.at > 20 ? 9 : r.stage) << c;
    }
}

TEST(tutorial_stages, the_economy_stage_shows_full_stability_while_it_plays) {
    tutorial_game t;
    in_stage(t, 1);
    t.store().setInt("stabilityextended", 35);
    t.open("Economy");
    EXPECT_EQ(t.widget("stabilitycounter").text(), "100%\nstability");
}

TEST(tutorial_stages, a_stage_reopened_is_played_from_its_start_on_whichever_screen_opens) {
    tutorial_game t;
    in_stage(t, 3);
    t.open("army");
    t.run(20);
    ASSERT_EQ(t.toasts.size(), 2U);
    // The app closes half-way through the stage and opens on the main screen.
    t.game.restart();
    t.toasts.clear();
    t.open("SampleScene 1");
    EXPECT_TRUE(t.run_until_shown("At the top you can recruit military police to preserve order and stability,", 6));
    EXPECT_NEAR(t.toasts.back().at, 5, 1.5 / 60);
    EXPECT_EQ(t.toasts.size(), 1U);
    EXPECT_EQ(t.store().getInt("tutorialstep"), 3);
}

TEST(tutorial_stages, staying_after_the_last_message_ends_the_script_and_keeps_the_stage) {
    tutorial_game t;
    in_stage(t, 1);
    t.open("Economy");
    t.run(16);
    ASSERT_EQ(t.toasts.size(), 3U);
    t.jump(10000);
    t.jump(10000);
    t.run(30);
    EXPECT_EQ(t.toasts.size(), 3U);
    EXPECT_EQ(t.store().getInt("tutorialstep"), 1);
    EXPECT_EQ(t.store().getInt("preparetitans"), 1);
}

TEST(tutorial_stages, the_check_after_the_long_wait_goes_on_with_a_later_stage_only) {
    // The stage cannot change under a screen in play; were it to, the check
    // after the wait takes a later stage on and ignores an earlier one.
    struct row {
        std::int32_t stage_meanwhile;
        bool wave;
    };
    for (const row r : {row{2, true}, row{1, false}, row{0, false}}) {
        tutorial_game t;
        in_stage(t, 1);
        t.open("Economy");
        t.run(16);
        t.store().setInt("tutorialstep", r.stage_meanwhile);
        t.jump(10000);
        t.run(4);
        EXPECT_EQ(t.store().getInt("preparetitans"), r.wave ? 0 : 1) << r.stage_meanwhile;
    }
}

TEST(tutorial_stages, after_the_end_returns_raise_the_stage_and_nothing_is_said_again) {
    tutorial_game t;
    in_stage(t, 8);
    t.open("SampleScene 1");
    t.run(21);
    ASSERT_EQ(t.store().getInt("tutorialstep"), 9);
    const std::size_t said = t.toasts.size();
    for (std::int32_t expected = 10; expected <= 11; ++expected) {
        t.game.screen().call("menubuttonhandler.open", "main");
        t.run(1);
        EXPECT_EQ(t.store().getInt("tutorialstep"), expected);
        t.run(60);
        for (const char* tab : tabs) EXPECT_TRUE(t.widget(tab).interactable()) << tab;
    }
    EXPECT_EQ(t.toasts.size(), said);
}

TEST(tutorial_stages, the_buttons_under_the_tabs_are_closed_until_the_tutorial_ends) {
    // From the opening, on each return to the main screen, and at the last
    // stage until the script ends it.
    for (const std::int32_t stage : {0, 2, 4, 6, 8}) {
        SCOPED_TRACE(stage);
        tutorial_game t;
        if (stage > 0) in_stage(t, stage);
        t.open("SampleScene 1");
        t.run(1);
        ASSERT_FALSE(main_screen_menu_buttons().empty());
        for (const std::string_view name : main_screen_menu_buttons()) {
            EXPECT_FALSE(t.widget(std::string(name)).interactable()) << name;
        }
        // The map's invisible buttons to the forward base and the army open
        // nothing before the end either.
        std::vector<std::string> map_buttons = {"fbbutton"};
        for (const direction& d : directions) map_buttons.push_back(map_widgets_of(d).titan_button);
        for (const std::string& name : map_buttons) EXPECT_FALSE(t.widget(name).interactable()) << name;
        if (stage != 8) continue;
        t.run(21);
        ASSERT_EQ(t.store().getInt("tutorialstep"), 9);
        for (const std::string_view name : main_screen_menu_buttons()) {
            EXPECT_TRUE(t.widget(std::string(name)).pressable()) << name;
        }
        for (const std::string& name : map_buttons) EXPECT_TRUE(t.widget(name).interactable()) << name;
    }
}

}  // namespace
}  // namespace durnhollow
