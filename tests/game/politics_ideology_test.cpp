#include <gtest/gtest.h>

#include <string>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using politics_game = testing::army_game;
constexpr std::int32_t start = politics_game::start;

TEST(politics_ideology, each_choice_fixes_the_ideology_and_replaces_stability) {
    struct choice_case {
        const char* ideology;
        std::int32_t stability;
    };
    for (const choice_case c : {choice_case{"Collectivism", 50}, {"Democracy", 100}, {"Monarchy", 70}}) {
        politics_game a("politics");
        a.press(c.ideology);
        EXPECT_EQ(a.store().getInt("ideologychosen"), 1) << c.ideology;
        EXPECT_EQ(a.store().getString("ideology"), c.ideology);
        EXPECT_EQ(a.store().getInt("stability"), c.stability) << c.ideology;
        EXPECT_EQ(a.toast_text(), std::string(c.ideology) + " has been chosen");
        EXPECT_EQ(a.toast_seconds(), 2.0f);
    }
}

TEST(politics_ideology, stability_is_set_not_added_to) {
    politics_game a("politics");
    a.store().setInt("stability", 20);
    a.press("Monarchy");
    EXPECT_EQ(a.store().getInt("stability"), 70);
}

// Minute 9 of the game is the last one open; at minute 10 the press is
// refused and the tick does not impose Democracy yet; from minute 11 it does.
TEST(politics_ideology, the_choice_closes_after_minute_9_and_the_tick_decides_after_minute_10) {
    {
        politics_game a("politics");
        a.at_minute(start + 9);
        a.press("Collectivism");
        EXPECT_EQ(a.store().getString("ideology"), "Collectivism");
        EXPECT_EQ(a.store().getInt("stability"), 50);
        // The tick leaves a choice made in time alone.
        a.at_minute(start + 11);
        EXPECT_EQ(a.store().getString("ideology"), "Collectivism");
    }
    politics_game a("politics");
    a.at_minute(start + 10);
    a.press("Monarchy");
    EXPECT_EQ(a.store().getInt("ideologychosen"), 0);
    EXPECT_EQ(a.store().getString("ideology"), "Democracy");
    EXPECT_EQ(a.store().getInt("stability"), 100);
    EXPECT_EQ(a.toast_text(), "");

    a.at_minute(start + 11);
    EXPECT_EQ(a.store().getInt("ideologychosen"), 1);
    EXPECT_EQ(a.store().getString("ideology"), "Democracy");
    a.game.frames(1);
    EXPECT_FALSE(a.widget("Monarchy").interactable());
}

TEST(politics_ideology, a_fixed_ideology_is_never_changed_again) {
    politics_game a("politics");
    a.press("Democracy");
    a.game.run(3);  // the toast has gone
    // The panel has turned the other buttons off; the handler refuses as well.
    a.game.screen().call("politicsbuttonhandler.ideologychoice", "Monarchy");
    a.game.screen().call("politicsbuttonhandler.ideologychoice", "Democracy");
    EXPECT_EQ(a.store().getString("ideology"), "Democracy");
    EXPECT_EQ(a.store().getInt("stability"), 100);
    EXPECT_EQ(a.toast_text(), "");
}

TEST(politics_ideology, a_name_that_is_no_ideology_chooses_nothing) {
    politics_game a("politics");
    a.game.screen().call("politicsbuttonhandler.ideologychoice", "Anarchy");
    EXPECT_EQ(a.store().getInt("ideologychosen"), 0);
    EXPECT_EQ(a.toast_text(), "");
}

}  // namespace
}  // namespace durnhollow
