#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

constexpr std::int32_t now = 29000000;

// The main screen of a game in progress, before its first tick pass: what
// the display shows comes only from the keys a test sets.
class mainscreen_display : public ::testing::Test {
protected:
    void SetUp() override {
        store().setString("lang", "eng");  // chosen, or the tutorial sends the player to choose
        game.open("SampleScene 1");
        store().setInt("epochminutes", now);
        store().setInt("tutorialstep", 999);
    }
    statestore& store() { return game.store(); }
    bool shown(const std::string& name) { return game.widget(name).visible(); }
    std::string text(const std::string& name) { return game.widget(name).text(); }
    void war(std::int32_t minutes_to_attack, std::int32_t count, const std::string& location) {
        store().setInt("atwar", 1);
        store().setInt("titanwhenattack", now + minutes_to_attack);
        store().setInt("titancount", count);
        store().setString("titanlocation", location);
    }

    testing::headless_game game;
};

constexpr std::array<const char*, 4> directions = {"north", "east", "south", "west"};
std::string titan(const char* d) {
    return std::string("titan") + d;
}
std::string desc(const char* d) {
    return titan(d) + "desc";
}
std::string explosion(const char* d) {
    return std::string(d) + "explosion";
}

TEST_F(mainscreen_display, titans_show_eleven_minutes_ahead_then_their_count_and_the_battle) {
    struct row {
        std::int32_t atwar;
        std::int32_t minutes_to_attack;
        std::int32_t count;
        bool marker;        // the east titan and its text
        const char* words;  // its text, when shown
        bool battle;        // the east battle marker
    };
    const row rows[] = {
        {1, 12, 40, false, "", false},
        {1, 11, 40, true, "incoming", false},
        {1, 1, 40, true, "incoming", false},
        // At the attack minute itself, although the battle starts a minute later.
        {1, 0, 40, true, "40", true},
        {1, -30, 1, true, "1", true},
        {1, -30, 0, true, "cleaning up", true},
        {1, -30, -4, true, "cleaning up", true},
        {0, -30, 40, false, "", false},
        {2, 5, 40, false, "", false},
    };
    for (const row& r : rows) {
        war(r.minutes_to_attack, r.count, "East");
        store().setInt("atwar", r.atwar);
        game.frames(1);
        const std::string c = "atwar " + std::to_string(r.atwar) + ", attack in " +
                              std::to_string(r.minutes_to_attack) + ", count " + std::to_string(r.count);
        EXPECT_EQ(shown("titaneast"), r.marker) << c;
        EXPECT_EQ(shown("titaneastdesc"), r.marker) << c;
        if (r.marker) {
            EXPECT_EQ(text("titaneastdesc"), r.words) << c;
        }
        EXPECT_EQ(shown("eastexplosion"), r.battle) << c;
        for (const char* d : {"north", "south", "west"}) {
            EXPECT_FALSE(shown(titan(d)) || shown(desc(d)) || shown(explosion(d))) << c << ", " << d;
        }
    }
}

// While a battle marker shows, frames keep coming and it throbs; once the
// battle is over the screen asks for no frames, as before it began.
TEST_F(mainscreen_display, a_battle_marker_keeps_frames_coming_and_rests_once_the_battle_ends) {
    game.frames(60);
    EXPECT_FALSE(game.runtime->host().animating()) << "no battle: nothing moves";

    war(-3, 25, "East");
    bool always = true;
    float smallest = 2.0f;
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        game.frames(1);
        always = always && game.runtime->host().animating();
        smallest = std::min(smallest, game.widget("eastexplosion").scale());
        largest = std::max(largest, game.widget("eastexplosion").scale());
    }
    EXPECT_TRUE(always);
    EXPECT_LT(smallest, 1.05f);
    EXPECT_GT(largest, 1.2f);

    // The beat under way ends, and so does whatever else the war's end moved.
    store().setInt("atwar", 0);
    game.frames(300);
    EXPECT_FALSE(shown("eastexplosion"));
    EXPECT_FALSE(game.runtime->host().animating());
    EXPECT_FLOAT_EQ(game.widget("eastexplosion").scale(), 1.0f);
}

TEST_F(mainscreen_display, the_wave_moves_with_its_direction_and_an_unknown_one_keeps_what_shows) {
    war(-3, 25, "North");
    game.frames(1);
    war(-3, 25, "West");
    game.frames(1);
    EXPECT_TRUE(shown("titanwest") && shown("westexplosion"));
    EXPECT_EQ(text("titanwestdesc"), "25");
    EXPECT_FALSE(shown("titannorth") || shown("titannorthdesc") || shown("northexplosion"));

    war(5, 25, "Up");
    game.frames(1);
    EXPECT_TRUE(shown("titanwest") && shown("westexplosion"));
    EXPECT_EQ(text("titanwestdesc"), "25");
}

TEST_F(mainscreen_display, the_defended_ring_shows_and_the_wall_labels_stand_on_it) {
    store().setInt("wallnorth", 87);
    store().setInt("walleast", 100);
    store().setInt("wallsouth", 0);
    store().setInt("wallwest", -5);
    struct row {
        const char* ring;
        const char* map;  // the one ring picture shown
        std::array<engine::vec2, 4> at;
    };
    const row rows[] = {
        {"middle", "mapmiddle", {{{0, -150}, {-230, 0}, {0, 150}, {230, 0}}}},
        {"inner", "mapinner", {{{0, -250}, {-310, 0}, {0, 250}, {310, 0}}}},
        // Back on the outer ring (a reclaim) the labels stand at their anchors again.
        {"outer", "mapouter", {}},
        {"middle", "mapmiddle", {{{0, -150}, {-230, 0}, {0, 150}, {230, 0}}}},
        // Any other value changes nothing.
        {"gone", "mapmiddle", {{{0, -150}, {-230, 0}, {0, 150}, {230, 0}}}},
    };
    for (const row& r : rows) {
        store().setString("wall", r.ring);
        game.frames(1);
        for (const char* map : {"mapouter", "mapmiddle", "mapinner"}) {
            EXPECT_EQ(shown(map), std::string(map) == r.map) << r.ring << ": " << map;
        }
        for (std::size_t i = 0; i < directions.size(); ++i) {
            EXPECT_EQ(game.widget(std::string(directions[i]) + "percentage").position(), r.at[i])
                << r.ring << ": " << directions[i];
        }
    }
    EXPECT_EQ(text("northpercentagetext"), "87%");
    EXPECT_EQ(text("eastpercentagetext"), "100%");
    EXPECT_EQ(text("southpercentagetext"), "0%");
    EXPECT_EQ(text("westpercentagetext"), "-5%");
}

bool overlap(const engine::rect& a, const engine::rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// On every ring the Age up button and the forward base stand clear of the
// wall labels, the battle markers and the titans, which wait just outside
// the ring defended.
TEST_F(mainscreen_display, on_every_ring_the_map_buttons_stand_clear_of_labels_markers_and_titans) {
    war(0, 20, "North");
    store().setInt("age", 1);
    for (const char* ring : {"outer", "middle", "inner"}) {
        SCOPED_TRACE(ring);
        store().setString("wall", ring);
        game.frames(1);
        for (const char* d : directions) {
            SCOPED_TRACE(d);
            const std::string wall = std::string(d) + "percentage";
            for (const std::string& covering :
                 {wall + "plate", wall + "text", explosion(d), titan(d), desc(d), titan(d) + "button"}) {
                for (const char* button : {"ageupbutton", "fbbutton"}) {
                    EXPECT_FALSE(overlap(game.widget(button).placed_frame(), game.widget(covering).placed_frame()))
                        << button << " under " << covering;
                }
            }
        }
        // The north titan stands above the defended ring's north wall label.
        EXPECT_LT(game.widget("titannorth").placed_frame().y + game.widget("titannorth").placed_frame().h,
                  game.widget("northpercentageplate").placed_frame().y);
    }
}

TEST_F(mainscreen_display, the_age_picks_the_buildings_and_a_third_age_keeps_them) {
    struct row {
        std::int32_t age;  // 0: the key absent, read as 1
        bool age1, age2_and_forwardbase;
    };
    for (const row& r : {row{2, false, true}, row{0, true, false}, row{2, false, true}, row{3, false, true},
                         row{1, true, false}, row{3, true, false}}) {
        if (r.age == 0) {
            store().deleteAll();
            store().setInt("epochminutes", now);
            store().setInt("tutorialstep", 999);
        } else {
            store().setInt("age", r.age);
        }
        game.frames(1);
        EXPECT_EQ(shown("age1"), r.age1) << "age " << r.age;
        EXPECT_EQ(shown("age2"), r.age2_and_forwardbase) << "age " << r.age;
        EXPECT_EQ(shown("forwardbase"), r.age2_and_forwardbase) << "age " << r.age;
        EXPECT_EQ(game.widget("fbbutton").pressable(), r.age2_and_forwardbase) << "age " << r.age;
    }
}

TEST_F(mainscreen_display, the_event_icon_follows_the_day_once_allowed) {
    struct row {
        std::int32_t shownotif, day, done_that_day;
        bool icon;
    };
    const row rows[] = {
        {1, 3, 0, true},
        {1, 3, 1, false},
        {1, 10, 0, true},
        {1, 10, 1, false},
        {1, 11, 0, false},
        // Not allowed (the tutorial runs): it keeps whatever it showed.
        {0, 3, 0, false},
        {1, 0, 0, true},
        {0, 3, 1, true},
    };
    for (const row& r : rows) {
        store().setInt("shownotif", r.shownotif);
        store().setInt("day", r.day);
        if (r.day >= 1 && r.day <= 10) store().setInt("eventday" + std::to_string(r.day) + "done", r.done_that_day);
        game.frames(1);
        EXPECT_EQ(shown("notif"), r.icon)
            << "shownotif " << r.shownotif << ", day " << r.day << ", done " << r.done_that_day;
    }
    // Day 11 hides it whatever the keys of the first ten days say.
    store().setInt("shownotif", 1);
    store().setInt("day", 11);
    store().setInt("eventday10done", 0);
    game.frames(1);
    EXPECT_FALSE(shown("notif"));
}

TEST_F(mainscreen_display, the_skip_button_goes_outside_the_tutorial_middle_and_stays_gone) {
    for (const auto& [stages, left] : {std::pair{std::array{3, 5, 8}, true}, std::pair{std::array{2, 0, -1}, false},
                                       std::pair{std::array{9, 10, 999}, false}}) {
        for (const std::int32_t stage : stages) {
            game.open("SampleScene 1");
            store().setInt("tutorialstep", stage);
            game.frames(1);
            EXPECT_EQ(game.screen().find("skip") != nullptr, left) << "stage " << stage;
        }
    }
    // Removed once, it does not come back while the screen is open.
    store().setInt("tutorialstep", 9);
    game.frames(1);
    store().setInt("tutorialstep", 5);
    game.frames(1);
    EXPECT_TRUE(game.widget("skip").removed());
}

TEST_F(mainscreen_display, every_frame_writes_kek3_and_an_unchanged_store_changes_no_widget) {
    war(5, 30, "South");
    store().setString("wall", "middle");
    store().setInt("shownotif", 1);
    game.frames(1);
    game.log();
    const std::uint64_t revision = game.screen().revision();
    game.frames(3);
    EXPECT_EQ(game.screen().revision(), revision);
    const auto lines = game.world.log.take();
    // At debug level: written every frame, kept only when asked for.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text == "kek3" && l.level == platform::log_level::debug; }),
              3);
}

TEST_F(mainscreen_display, the_battle_marker_throbs_while_shown_and_rests_when_hidden) {
    war(-1, 30, "South");
    game.run(0.3);
    EXPECT_GT(game.widget("southexplosion").scale(), 1.0f);
    store().setInt("atwar", 0);
    game.run(0.5);
    EXPECT_EQ(game.widget("southexplosion").scale(), 1.0f);
    EXPECT_FALSE(game.runtime->host().animating());
}

}  // namespace
}  // namespace durnhollow
