/*
 * Drives the screens that tell the player what is coming and checks the words on them. The main
 * and forecast screens get their events from stores set beforehand, the army screen from a
 * distance typed into its field. After such a change the tests run a frame before they read the
 * labels. Times are minutes counted from the fixture's start.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/screennames.h"
#include "tests/game/army_game.h"
#include "tests/game/running_game.h"
#include "widgets/colours.h"

namespace durnhollow {
namespace {

using testing::army_game;
using testing::running_game;

constexpr std::int32_t T = running_game::start;

// 29 000 000 is 19 February 2025 at 21:20 UTC; the fakes' local time is UTC.
TEST(forecast_screens, the_main_screen_shows_the_next_three_and_opens_the_forecast_and_back) {
    running_game game({std::string(screen_names::main)});
    statestore& s = game.store();
    s.setInt("farmsinupgrade", 1);
    s.setInt("farmsinupgradetime", T + 185);
    s.setInt("policeeast", 1000);
    s.setInt("policeeastreturn", T + 40);
    s.setString("northmove", "500");
    s.setString("northmovetime", std::to_string(T + 3000));
    // Keeps the ideology deadline out of the list, where it would take up a row.
    s.setInt("ideologychosen", 1);
    game.game.frames(1);
    EXPECT_EQ(game.text("nextdue1"), "40 min \xC2\xB7 1000 police back");
    EXPECT_EQ(game.text("nextdue2"), "3 h 5 min \xC2\xB7 Food farms level 2");
    EXPECT_EQ(game.text("nextdue3"), "1 d \xC2\xB7 Day 2");

    game.press("nextdue2");
    game.game.frames(1);
    ASSERT_EQ(game.game.screen().name(), screen_names::forecast);
    EXPECT_EQ(game.text("due1what"), "1000 police back from the East");
    EXPECT_EQ(game.text("due1when"), "19 February at 22:00 \xC2\xB7 in 40 minutes");
    EXPECT_EQ(game.text("due2what"), "Food farms reach level 2");
    // Rows go by time: T + 40, T + 185, the new day at T + 1440, then the guards at T + 3000. That
    // makes four, so the fifth row is inactive.
    EXPECT_EQ(game.text("due4what"), "500 guards reach the North wall");
    EXPECT_FALSE(game.widget("due5what").active());
    EXPECT_EQ(game.text("stores1").substr(0, 10), "In 1 hour:");

    game.press("back");
    game.game.frames(1);
    EXPECT_EQ(game.game.screen().name(), screen_names::main);
}

TEST(forecast_screens, the_main_screen_lines_stay_hidden_during_the_tutorial) {
    running_game game({std::string(screen_names::main)});
    game.store().setInt("tutorialstep", 3);
    game.game.frames(1);
    for (const char* line : {"nextdue1", "nextdue2", "nextdue3"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(game.widget(line).active());
    }
}

TEST(forecast_screens, the_army_orders_say_when_the_scouts_are_back_and_the_guards_arrive) {
    army_game army;
    EXPECT_EQ(army.text("guardarrival"), "arrive at 22:20, in 1 hour");
    struct typed_case {
        const char* distance;
        const char* shown;
        bool warning;
    };
    // A km takes ten minutes: 19 gives 190, from 21:20 to 00:30 the next day. 4320 is exactly 30
    // days and brings no warning; 4321 adds ten minutes, which the time left drops but the clock
    // shows.
    const typed_case cases[] = {
        {"", "", false},
        {"km", "", false},
        {"0", "", false},
        {"19", "back on 20 February at 00:30, in 3 hours 10 minutes", false},
        {"4320", "back on 21 March at 21:20, in 30 days", false},
        {"4321", "back on 21 March at 21:30, in 30 days", true},
        {"60000", "back on 12 April 2026 at 13:20, in 416 days 16 hours", true},
    };
    for (const typed_case& c : cases) {
        SCOPED_TRACE(c.distance);
        army.type("scoutinglegiondistance", c.distance);
        army.game.frames(1);
        EXPECT_EQ(army.text("expeditionback"), c.shown);
        const engine::color colour = army.widget("expeditionback").style().text_color;
        // Checked both ways: the warning colour must show in the long rows and be absent in the
        // others, even where the text is empty.
        EXPECT_EQ(colour.r == palette::warning_ink.r && colour.g == palette::warning_ink.g, c.warning);
    }
}

}  // namespace
}  // namespace durnhollow
