#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/game/economy_game.h"

namespace durnhollow {
namespace {

using testing::economy_game;
constexpr std::int32_t start = economy_game::start;

TEST(economy_panel, a_new_game_shows_level_1_and_the_first_upgrade_of_every_building) {
    economy_game e;
    e.store().setString("foodeffective", "7");
    e.store().setString("woodeffective", "10");
    e.store().setString("steeleffective", "3");
    e.game.frames(1);
    EXPECT_EQ(e.text("farmsdesc"), "food farms level: 1\n+10/min (effective: 7/min)");
    EXPECT_EQ(e.text("campsdesc"), "timber camps level: 1\n+10/min (effective: 10/min)");
    EXPECT_EQ(e.text("foundriesdesc"), "steel foundries level: 1\n+10/min (effective: 3/min)");
    for (const char* cost : {"farmswoodcost", "farmssteelcost", "campsfoodcost", "campssteelcost", "foundriesfoodcost",
                             "foundrieswoodcost"}) {
        EXPECT_EQ(e.text(cost), "2000") << cost;
    }
    for (const char* time : {"farmstimetobuild", "campstimetobuild", "foundriestimetobuild"}) {
        EXPECT_EQ(e.text(time), "3 hours") << time;
    }
    for (const char* caption : {"farmsbuttontext", "campsbuttontext", "foundriesbuttontext"}) {
        EXPECT_EQ(e.text(caption), "Upgrade") << caption;
    }
    // The tutorial's pointer waits hidden until the script shows it.
    EXPECT_FALSE(e.widget("arrow1").active());
}

TEST(economy_panel, each_level_shows_its_production_cost_and_hours) {
    struct level_case {
        std::int32_t level;
        const char* cost;
        const char* hours;
    };
    economy_game e;
    for (const level_case c : {level_case{2, "5000", "6 hours"},
                               {3, "15000", "12 hours"},
                               {4, "40000", "24 hours"},
                               {5, "100000", "48 hours"}}) {
        e.store().setInt("timbercamps", c.level);
        e.game.frames(1);
        EXPECT_EQ(e.text("campsdesc").substr(0, e.text("campsdesc").find(" (")),
                  "timber camps level: " + std::to_string(c.level) + "\n+" + std::to_string(c.level + 9) + "/min");
        EXPECT_EQ(e.text("campsfoodcost"), c.cost);
        EXPECT_EQ(e.text("campssteelcost"), c.cost);
        EXPECT_EQ(e.text("campstimetobuild"), c.hours);
        EXPECT_EQ(e.text("farmswoodcost"), "2000");  // the farms keep their own level
    }
}

TEST(economy_panel, the_button_counts_down_in_hours_then_in_minutes) {
    struct left_case {
        std::int32_t minutes_left;
        const char* shown;
    };
    economy_game e;
    statestore& s = e.store();
    s.setInt("foundriesinupgrade", 1);
    for (const left_case c : {left_case{2880, "48 hours left"},
                              {241, "4 hours left"},
                              {119, "1 hours left"},
                              {61, "1 hours left"},
                              {60, "60 minutes left"},
                              {1, "1 minutes left"},
                              {0, "0 minutes left"},
                              {-2, "-2 minutes left"}}) {
        // A completion minute already passed shows until the tick has run.
        s.setInt("foundriesinupgradetime", s.getInt("epochminutes") + c.minutes_left);
        e.game.frames(1);
        EXPECT_EQ(e.text("foundriesbuttontext"), c.shown) << c.minutes_left;
        EXPECT_EQ(e.text("farmsbuttontext"), "Upgrade");
    }
}

TEST(economy_panel, the_tick_completes_the_upgrade_and_the_panel_moves_to_the_next_level) {
    economy_game e;
    e.press("farmsupgrade");
    e.at_minute(start + 120);
    EXPECT_EQ(e.text("farmsbuttontext"), "60 minutes left");
    e.at_minute(start + 180);
    EXPECT_EQ(e.store().getInt("foodfarms"), 2);
    EXPECT_EQ(e.store().getInt("farmsinupgrade"), 0);
    EXPECT_EQ(e.text("farmsbuttontext"), "Upgrade");
    EXPECT_EQ(e.text("farmswoodcost"), "5000");
    EXPECT_EQ(e.text("farmstimetobuild"), "6 hours");
    // The tick has written the effective production by now.
    const std::string effective = e.store().getString("foodeffective");
    EXPECT_FALSE(effective.empty());
    EXPECT_EQ(e.text("farmsdesc"), "food farms level: 2\n+11/min (effective: " + effective + "/min)");
}

}  // namespace
}  // namespace durnhollow
