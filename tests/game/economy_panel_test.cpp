/*
 * Checks what the economy screen shows for its three buildings: level, production, costs, build
 * time, button caption, shortage warnings and progress bar. Several tests write the store
 * directly, run a frame so the panel takes the values up, and then read the widgets by name. Those
 * that follow a real upgrade press the button and move the clock with at_minute, since the level
 * rises when the tick finds the upgrade due and not at the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/economy_game.h"

namespace durnhollow {
namespace {

using testing::economy_game;
constexpr std::int32_t start = economy_game::start;

TEST(economy_panel, a_new_game_shows_level_1_and_the_first_upgrade_of_every_building) {
    economy_game e;
    // Nothing has ticked yet, so the effective rates are put in by hand. Two of them differ from
    // the nominal 10, which shows that the text takes them from the store.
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
    // Naming level_case on the first element gives the list its type; bare braces alone could not.
    for (const level_case c : {level_case{2, "5000", "6 hours"},
                               {3, "15000", "12 hours"},
                               {4, "40000", "24 hours"},
                               {5, "100000", "48 hours"}}) {
        e.store().setInt("timbercamps", c.level);
        e.game.frames(1);
        // The text is cut before " (" because the effective rate is not set here. Nominal
        // production is the level plus 9, so level 3 must read +12/min.
        EXPECT_EQ(e.text("campsdesc").substr(0, e.text("campsdesc").find(" (")),
                  "timber camps level: " + std::to_string(c.level) + "\n+" + std::to_string(c.level + 9) + "/min");
        EXPECT_EQ(e.text("campsfoodcost"), c.cost);
        EXPECT_EQ(e.text("campssteelcost"), c.cost);
        EXPECT_EQ(e.text("campstimetobuild"), c.hours);
        EXPECT_EQ(e.text("farmswoodcost"), "2000");  // the farms keep their own level
    }
}

// Above 60 minutes the caption gives whole hours, rounded down: 241 / 60 is 4 and 119 / 60 is 1.
// From 60 down it gives minutes, so exactly one hour reads as 60 minutes.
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
    // The first upgrade takes 180 minutes, so 60 are left here, which already falls in the minutes
    // form of the caption.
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

TEST(economy_panel, a_cost_the_stores_cannot_pay_is_warned_and_its_press_stays_a_press) {
    struct stock_case {
        std::int32_t food, wood, steel;
        std::vector<std::string_view> warned;
    };
    const std::vector<std::string_view> costs = {"farmswoodcost",  "farmssteelcost",    "campsfoodcost",
                                                 "campssteelcost", "foundriesfoodcost", "foundrieswoodcost"};
    // A cost widget is named after the building that pays and then the resource. Food at 1999 is
    // one short of 2000 and so marks the two buildings that pay food, camps and foundries, but not
    // the farms.
    for (const stock_case& c :
         {stock_case{2000, 2000, 2000, {}}, stock_case{1999, 2000, 2000, {"campsfoodcost", "foundriesfoodcost"}},
          stock_case{2000, 2000, 1999, {"farmssteelcost", "campssteelcost"}}, stock_case{0, 0, 0, costs}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::int32_t>{c.food, c.wood, c.steel}));
        economy_game e;
        e.store().setInt("food", c.food);
        e.store().setInt("wood", c.wood);
        e.store().setInt("steel", c.steel);
        e.game.frames(1);
        for (const std::string_view cost : costs) {
            const bool short_of = std::find(c.warned.begin(), c.warned.end(), cost) != c.warned.end();
            EXPECT_EQ(e.widget(std::string(cost)).warned(), short_of) << cost;
        }
        // The buttons stay as they are: a press the stores cannot pay is the
        // handler's to refuse, silently.
        for (const char* button : {"farmsupgrade", "campsupgrade", "foundriesupgrade"}) {
            EXPECT_TRUE(e.enabled(button)) << button;
        }
        // With enough in the stores the press would go through and change the state, so that case
        // ends here. Each remaining case is short of food or steel, the two resources the camps
        // pay, so the snapshot check runs for all of them.
        if (c.warned.empty()) continue;
        const auto before = e.snapshot();
        e.press("campsupgrade");
        if (c.food < 2000 || c.steel < 2000) {
            EXPECT_EQ(e.snapshot(), before);
        }
    }
}

TEST(economy_panel, an_upgrade_under_way_says_why_a_press_waits_and_its_bar_fills_with_the_time) {
    economy_game e;
    e.press("farmsupgrade");
    e.game.frames(1);
    EXPECT_FALSE(e.text("farmsreason").empty());
    EXPECT_EQ(e.text("campsreason"), "");
    ASSERT_TRUE(e.widget("farmsbar").visible());
    EXPECT_FALSE(e.widget("campsbar").visible());
    // Works out the filled part from the two frames at each call, so the check does not depend on
    // the bar's width on screen.
    const auto share = [&] { return e.widget("farmsbarfill").frame().w / e.widget("farmsbar").frame().w; };
    EXPECT_FLOAT_EQ(share(), 0.0f);
    e.at_minute(start + 60);  // of 180
    EXPECT_NEAR(share(), 1.0f / 3.0f, 1e-4);
    e.at_minute(start + 180);
    EXPECT_EQ(e.store().getInt("foodfarms"), 2);
    // Completion takes the bar and the reason away together, since both belong to the running
    // upgrade and not to the level.
    EXPECT_FALSE(e.widget("farmsbar").visible());
    EXPECT_EQ(e.text("farmsreason"), "");
}

}  // namespace
}  // namespace durnhollow
