/*
 * Drives the game's menus without a display and checks which screen each action opens and what it
 * leaves in the store. A test builds its own headless_game, puts keys such as "tutorialstep" into
 * the store, opens a screen, then presses a button or calls an action by name. Opening the main
 * screen on a fresh store sets up a new game, so keys that the set-up also writes have to be
 * stored after that first opening. The later tests cover the reset, from its timed question to a
 * new game started in the middle of a battle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

using testing::headless_game;

// Presses a button as the player would: only a shown, interactable one.
void press(headless_game& game, const std::string& button) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // refused press still run and may fail as well.
    engine::widget& w = game.widget(button);
    ASSERT_TRUE(w.pressable()) << button << " cannot be pressed";
    w.press();
    // Callers read the screen and the store straight after a press, so the frame that lets it take
    // effect is run here.
    game.frames(1);
}

// "main" adds one to the stage in each of its rows, while the tabs advance it only at their own
// step: "economy" at 0, "army" at 2, "politics" at 4, "technology" at 6. "shop" and its like are
// refused at stage 8 and open at 9. "Main" opens nothing, so the case of an action matters.
TEST(navigation, every_action_of_the_menu_at_the_stages_that_matter) {
    struct row {
        const char* action;
        std::int32_t stage;
        std::int32_t stage_after;
        const char* opens;  // null: no screen is asked for
    };
    const row rows[] = {
        {"main", 0, 1, "SampleScene 1"},
        {"main", 9, 10, "SampleScene 1"},
        {"main", 999, 1000, "SampleScene 1"},
        {"economy", 0, 1, "Economy"},
        {"economy", 3, 3, "Economy"},
        {"army", 2, 3, "army"},
        {"army", 5, 5, "army"},
        {"politics", 4, 5, "politics"},
        {"politics", 9, 9, "politics"},
        {"technology", 6, 7, "technology"},
        {"technology", 0, 0, "technology"},
        {"shop", 8, 8, nullptr},
        {"shop", 9, 9, "shop"},
        {"settings", 8, 8, nullptr},
        {"settings", 9, 9, "settings"},
        {"achievements", 8, 8, nullptr},
        {"achievements", 9, 9, "Achievements"},
        {"armytitan", 2, 2, nullptr},
        {"armytitan", 9, 9, "army"},
        {"expeditions", 8, 8, nullptr},
        {"expeditions", 999, 999, "expeditions"},
        {"decisions", 0, 0, "decisions"},
        {"fbeconomy", 0, 0, "fbeconomy"},
        {"forwardbase", 8, 8, nullptr},
        {"forwardbase", 9, 9, "forwardbase"},
        {"police", 8, 8, nullptr},
        {"police", 9, 9, "police"},
        {"lang", 9, 9, nullptr},
        {"Main", 9, 9, nullptr},
        {"", 9, 9, nullptr},
    };
    for (const row& r : rows) {
        // A new game for each row keeps the stage and screen left by one action away from the
        // next.
        headless_game game;
        game.store().setString("lang", "eng");  // chosen, or the tutorial sends the player to choose
        game.open("SampleScene 1");
        // Stored after the opening, because the new-game set-up writes stage 0.
        game.store().setInt("tutorialstep", r.stage);
        game.log();
        // The "main" rows open the screen that is already showing, so its name alone could not
        // prove that anything opened. The generation goes up with an opening, even of the same
        // screen.
        const std::uint64_t generation = game.runtime->host().screen_generation();
        game.screen().call("menubuttonhandler.open", r.action);
        game.frames(1);
        const std::string c = std::string("\"") + r.action + "\" at stage " + std::to_string(r.stage);
        EXPECT_EQ(game.store().getInt("tutorialstep"), r.stage_after) << c;
        if (r.opens == nullptr) {
            EXPECT_EQ(game.runtime->host().screen_generation(), generation) << c;
        } else {
            EXPECT_EQ(game.screen().name(), r.opens) << c;
            EXPECT_GT(game.runtime->host().screen_generation(), generation) << c;
        }
    }
}

// Skipping jumps from stage 5 straight to 999 and marks the first boot as done.
TEST(navigation, skip_ends_the_tutorial_and_opens_the_main_screen) {
    headless_game game;
    game.store().setString("lang", "eng");
    game.open("SampleScene 1");
    game.store().setInt("tutorialstep", 5);
    // Gives the screen a frame at stage 5 first, as press() insists on a button that is shown.
    game.frames(1);
    press(game, "skip");
    EXPECT_EQ(game.screen().name(), "SampleScene 1");
    EXPECT_EQ(game.store().getInt("tutorialstep"), 999);
    EXPECT_EQ(game.store().getInt("firstboot"), 1);
    EXPECT_EQ(game.store().getInt("shownotif"), 1);
    // The button is gone from the newly opened screen, not merely hidden: find() gives null.
    EXPECT_EQ(game.screen().find("skip"), nullptr);
}

TEST(navigation, the_main_screen_buttons_call_their_actions) {
    struct row {
        const char* button;
        const char* opens;
    };
    const row rows[] = {
        {"economyforboot", "Economy"},       {"armyforboot", "army"},          {"politicsforboot", "politics"},
        {"technologyforboot", "technology"}, {"decisionsbutton", "decisions"}, {"expeditionsbutton", "expeditions"},
        {"policebutton", "police"},          {"shopbutton", "shop"},           {"achievementsbutton", "Achievements"},
        {"settingsbutton", "settings"},      {"fbbutton", "forwardbase"},      {"titaneastbutton", "army"},
    };
    for (const row& r : rows) {
        headless_game game;
        game.store().setString("lang", "eng");
        // This opening is for the new game's set-up, which writes stage 0, so 999 can only go in
        // afterwards.
        game.open("SampleScene 1");
        game.store().setInt("tutorialstep", 999);
        // One state serves all the rows: age 2 and an attack from the East, stored before the
        // second opening so that the screen starts out with them.
        game.store().setInt("age", 2);
        game.store().setInt("atwar", 1);
        game.store().setString("titanlocation", "East");
        game.open("SampleScene 1");  // opened again past the tutorial, whose opening locked the tabs
        game.frames(1);
        game.log();
        press(game, r.button);
        EXPECT_EQ(game.screen().name(), r.opens) << r.button;
    }
}

TEST(navigation, a_language_is_stored_only_when_known_and_the_main_screen_opens_either_way) {
    struct row {
        const char* code;
        const char* stored;  // what "lang" holds afterwards
    };
    for (const row& r : {row{"eng", "eng"}, row{"in", "in"}, row{"fr", "fr"}, row{"pt", "pt"}, row{"ru", "ru"},
                         row{"es", "es"}, row{"de", "ru"}, row{"", "ru"}, row{"ENG", "ru"}}) {
        headless_game game;
        // A code that should be refused starts from "ru": after "de" the store must still hold
        // "ru". The "ru" row itself gets no such start, so there the value can only come from the
        // call.
        if (std::string(r.stored) != r.code) game.store().setString("lang", "ru");
        game.open("lang");
        // Called by name, so that codes which none of the language buttons carries can be tried
        // too.
        game.screen().call("lang.setlang", r.code);
        game.frames(1);
        EXPECT_EQ(game.store().getString("lang"), r.stored) << r.code;
        EXPECT_EQ(game.screen().name(), "SampleScene 1") << r.code;
    }
    // An unknown code on a game that never chose leaves the language unchosen.
    headless_game game;
    game.open("lang");
    game.screen().call("lang.setlang", "xx");
    game.frames(1);
    // find() tells a key that was never stored from one that holds a text.
    EXPECT_FALSE(game.store().find("lang").has_value());
}

// The label is the language's own name and the press stores its code: "langin" reads "Bahasa
// Indonesia" and stores "in".
TEST(navigation, the_language_buttons_carry_their_codes) {
    struct row {
        const char* button;
        const char* name;
        const char* code;
    };
    const row rows[] = {{"langeng", "English", "eng"}, {"langin", "Bahasa Indonesia", "in"},
                        {"langfr", "Français", "fr"},  {"langpt", "Português", "pt"},
                        {"langru", "Русский", "ru"},   {"langes", "Español", "es"}};
    for (const row& r : rows) {
        headless_game game;
        game.open("lang");
        EXPECT_EQ(game.widget(r.button).text(), r.name);
        press(game, r.button);
        EXPECT_EQ(game.store().getString("lang"), r.code) << r.button;
        EXPECT_EQ(game.screen().name(), "SampleScene 1") << r.button;
    }
}

TEST(navigation, the_settings_buttons_open_the_links_from_the_settings) {
    headless_game game;
    game.open("settings");
    press(game, "discordbutton");
    press(game, "tutorialvideobutton");
    press(game, "discordbutton");
    const auto& links = game.world.browser.links();
    // Three presses make three links, in order and with the repeat kept. The ASSERT guards the
    // indexing below.
    ASSERT_EQ(links.size(), 3U);
    EXPECT_EQ(links[0], game.world.os.settings.community_link);
    EXPECT_EQ(links[1], game.world.os.settings.tutorial_video_link);
    EXPECT_EQ(links[2], game.world.os.settings.community_link);
    EXPECT_EQ(game.screen().name(), "settings");
    // Neither opening the settings nor following a link writes a key.
    EXPECT_TRUE(game.store().sorted_keys().empty());
}

TEST(navigation, the_reset_asks_again_and_the_question_lapses) {
    headless_game game;
    game.open("settings");
    // A marker that differs from the starting 5000, so that a reset would show.
    game.store().setInt("food", 777);
    EXPECT_FALSE(game.widget("resetgamebutton").pressable());
    press(game, "resetbutton");
    EXPECT_TRUE(game.widget("resetgamebutton").pressable());
    game.run(3.0);
    // Asked again, it stays up for its own while.
    press(game, "resetbutton");
    // Six seconds after the first question the button still answers, so the second press restarted
    // the wait. Another 1.5 make 4.5 since that press, and the question has lapsed.
    game.run(3.0);
    EXPECT_TRUE(game.widget("resetgamebutton").pressable());
    game.run(1.5);
    EXPECT_FALSE(game.widget("resetgamebutton").pressable());
    EXPECT_EQ(game.store().getInt("food"), 777);
    EXPECT_EQ(game.screen().name(), "settings");
}

TEST(navigation, the_reset_question_says_what_is_kept_and_a_cancel_takes_it_back) {
    headless_game game;
    game.open("settings");
    game.store().setInt("food", 777);
    press(game, "resetbutton");
    EXPECT_EQ(game.widget("resetwarning").text(),
              "Everything is lost but prisms, the age, achievements and the technologies Capture Squads, "
              "Executioner from Hell and Death Squads.\nPress again to start over, or Cancel.");
    press(game, "resetcancel");
    EXPECT_FALSE(game.widget("resetgamebutton").pressable());
    // Asked again after a cancel, it stays up its full while.
    game.run(2.0);
    press(game, "resetbutton");
    // This is 5.5 seconds after the first question. Had the cancel left the first wait running, it
    // would have closed the second question early.
    game.run(3.5);
    EXPECT_TRUE(game.widget("resetgamebutton").pressable());
    EXPECT_EQ(game.store().getInt("food"), 777);
}

// Each way out of a screen, and what a button reads against the screen it opens.
TEST(navigation, the_police_screen_leads_back_to_the_city_and_the_achievements_tab_reads_as_its_screen) {
    headless_game game;
    game.store().setString("lang", "eng");
    game.open("SampleScene 1");  // the new game's set-up
    game.store().setInt("tutorialstep", 999);
    game.open("SampleScene 1");  // past the tutorial, whose opening locked the buttons
    game.frames(1);
    // The label on the button and the title of the screen it opens must be the same word.
    EXPECT_EQ(game.widget("achievementsbutton").text(), "Achievements");
    press(game, "achievementsbutton");
    ASSERT_EQ(game.screen().name(), "Achievements");
    EXPECT_EQ(game.widget("title").text(), "Achievements");
    game.open("police");
    game.frames(1);
    press(game, "backtomain");
    EXPECT_EQ(game.screen().name(), "SampleScene 1");
}

TEST(navigation, resetgame_in_the_middle_of_a_battle_starts_a_new_game_without_a_wave) {
    headless_game game;
    game.online(29000000);
    game.store().setInt("tutorialstep", 999);
    game.store().setInt("firstboot", 1);
    // With a day stored the opening takes this as a game under way and does not set it up anew.
    // The values here differ from the starting ones, so the checks at the end can tell kept from
    // reset.
    game.store().setInt("day", 6);
    game.store().setInt("food", 100);
    game.store().setInt("wood", 100);
    game.store().setInt("steel", 100);
    game.store().setInt("prism", 120);
    game.store().setInt("age", 2);
    game.store().setInt("capturesquads", 1);
    game.store().setString("lang", "fr");
    game.store().setString("wall", "middle");
    game.store().setInt("atwar", 1);
    game.store().setInt("titancount", 300);
    // Ten below the number given to online(), so the attack is already due when the screen opens.
    game.store().setInt("titanwhenattack", 28999990);
    game.store().setString("titanlocation", "South");
    game.open("SampleScene 1");
    game.run(1.5);
    // The battle must really be showing before the reset, or the checks for hidden widgets below
    // would prove nothing.
    ASSERT_TRUE(game.widget("southexplosion").visible());

    game.screen().call("menubuttonhandler.open", "settings");
    game.frames(1);
    ASSERT_EQ(game.screen().name(), "settings");
    press(game, "resetbutton");
    // This button answers only while the question put by "resetbutton" is up, so the order of the
    // two presses matters.
    press(game, "resetgamebutton");
    EXPECT_EQ(game.screen().name(), "SampleScene 1");
    // Looked at after the single frame that press() runs, so the old wave must be gone from the
    // start.
    for (const char* hidden : {"titansouth", "titansouthdesc", "southexplosion"}) {
        EXPECT_FALSE(game.widget(hidden).visible()) << hidden;
    }
    game.run(1.5);
    // The language went with the reset: the tutorial asks for it again.
    EXPECT_EQ(game.screen().name(), "lang");

    statestore& s = game.store();
    // The prisms, the age and the technology come through the reset, while the food goes from 100
    // to 5000, the day from 6 to 1 and the wall from "middle" to "outer".
    EXPECT_EQ(s.getInt("prism"), 120);
    EXPECT_EQ(s.getInt("age"), 2);
    EXPECT_EQ(s.getInt("capturesquads"), 1);
    EXPECT_EQ(s.getInt("food"), 5000);
    EXPECT_EQ(s.getInt("day"), 1);
    EXPECT_EQ(s.getString("wall"), "outer");
    EXPECT_EQ(s.getInt("preparetitans"), 1);
    // The set-up does not write this key, so the check accepts it being absent.
    EXPECT_NE(s.getInt("atwar"), 1);
    EXPECT_FALSE(s.find("lang").has_value());
    EXPECT_EQ(s.getInt("tutorialstep"), 0);
}

}  // namespace
}  // namespace durnhollow
