/*
 * Checks conscription on the politics screen: which level the panel offers, what a level gives and
 * costs, and when the handler refuses. An ideology has to be chosen first, since it sets the
 * stability that later steps draw on and the highest level the panel will offer. Some tests press
 * the panel's buttons, while others call the handler directly to reach it with texts of their own.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using politics_game = testing::army_game;

// Entry i is the button for level i + 1, so indexing with the current level gives the button for
// the next one: level 1 gives "two".
constexpr std::array<const char*, 5> level_buttons = {"one", "two", "three", "four", "five"};

// The one conscription button the panel offers, or "" when it offers none.
std::string offered(politics_game& a) {
    // The frame lets the panel bring its buttons up to date with the last press.
    a.game.frames(1);
    std::string lit;
    for (const char* b : level_buttons) {
        // Should two buttons be lit at once, the result is something like "two,three", which
        // matches no button name and fails the caller's comparison.
        if (a.widget(b).interactable()) lit += lit.empty() ? b : std::string(",") + b;
    }
    return lit;
}

// Under each ideology the player presses whatever the panel offers until it
// offers nothing: Democracy stops at level 3, the others reach level 5.
TEST(politics_conscription, the_player_climbs_as_far_as_the_ideology_allows) {
    struct climb_case {
        const char* ideology;
        std::int32_t stability_after_choice;
        std::int32_t top;
        std::int32_t manpower_gained;
    };
    // Democracy takes two steps, ending with 9000 manpower and 100 - 20 = 80 stability. The others
    // take four, ending with 39000 manpower and 10 or 30 stability.
    for (const climb_case c : {climb_case{"Democracy", 100, 3, 3000 + 5000},
                               {"Collectivism", 50, 5, 3000 + 5000 + 10000 + 20000},
                               {"Monarchy", 70, 5, 3000 + 5000 + 10000 + 20000}}) {
        politics_game a("politics");
        a.press(c.ideology);
        int presses = 0;
        for (std::string next = offered(a); !next.empty(); next = offered(a)) {
            ASSERT_EQ(next, level_buttons[static_cast<std::size_t>(a.store().getInt("conscription"))]) << c.ideology;
            a.press(next);
            ++presses;
            // Four steps lead from level 1 to level 5, so a panel that went on offering more would
            // stop the test here instead of looping forever.
            ASSERT_LE(presses, 4) << c.ideology;
        }
        EXPECT_EQ(a.store().getInt("conscription"), c.top) << c.ideology;
        EXPECT_EQ(a.store().getInt("manpower"), 1000 + c.manpower_gained) << c.ideology;
        EXPECT_EQ(a.store().getInt("stability"), c.stability_after_choice - 10 * presses) << c.ideology;
    }
}

TEST(politics_conscription, each_level_brings_its_manpower_for_10_stability_with_its_toast) {
    struct level_case {
        const char* text;
        std::int32_t manpower;
    };
    politics_game a("politics");
    a.press("Monarchy");
    std::int32_t manpower = a.store().getInt("manpower");
    for (const level_case c : {level_case{"2", 3000}, {"3", 5000}, {"4", 10000}, {"5", 20000}}) {
        const std::int32_t stability = a.store().getInt("stability");
        // The handler takes the level as a digit, not as the button's name.
        a.game.screen().call("politicsbuttonhandler.conscription", c.text);
        manpower += c.manpower;
        EXPECT_EQ(a.store().getInt("conscription"), std::stoi(c.text));
        EXPECT_EQ(a.store().getInt("manpower"), manpower) << c.text;
        EXPECT_EQ(a.store().getInt("stability"), stability - 10) << c.text;
        EXPECT_EQ(a.toast_text(), std::to_string(c.manpower) + " extra manpower has been conscripted");
        EXPECT_EQ(a.toast_seconds(), 3.0f);
    }
    // Four steps from 70 cost 40 in all.
    EXPECT_EQ(a.store().getInt("stability"), 30);
}

TEST(politics_conscription, stability_may_go_below_zero) {
    politics_game a("politics");
    a.press("Democracy");
    a.store().setInt("stability", 5);
    a.press("two");
    // 5 - 10: a low stability neither blocks the step nor is held at zero.
    EXPECT_EQ(a.store().getInt("stability"), -5);
}

TEST(politics_conscription, nothing_is_conscripted_before_an_ideology_or_for_another_level) {
    politics_game a("politics");
    // The panel lights level 2 from the start; the handler waits for the ideology.
    a.press("two");
    EXPECT_EQ(a.store().getInt("conscription"), 1);
    EXPECT_EQ(a.store().getInt("manpower"), 1000);
    EXPECT_EQ(a.store().getInt("stability"), 100);
    EXPECT_EQ(a.toast_text(), "");

    a.press("Collectivism");
    a.game.run(3);  // the toast has gone
    // The current level, a level past the last, nothing, a button's name instead of a digit, and
    // the right digit after a space: none of them may be taken for level 2.
    for (const char* text : {"1", "6", "", "two", " 2"}) {
        a.game.screen().call("politicsbuttonhandler.conscription", text);
        EXPECT_EQ(a.store().getInt("conscription"), 1) << '"' << text << '"';
        EXPECT_EQ(a.store().getInt("manpower"), 1000) << text;
        EXPECT_EQ(a.store().getInt("stability"), 50) << text;
        EXPECT_EQ(a.toast_text(), "") << text;
    }
}

}  // namespace
}  // namespace durnhollow
