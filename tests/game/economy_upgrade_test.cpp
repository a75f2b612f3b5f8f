/*
 * Follows an upgrade from the button press to its completion. An accepted press takes the cost
 * from two resources, sets the building's under-way flag and due minute, and sends a notification;
 * the level rises later, when the clock reaches the due minute. A refused press is checked against
 * a snapshot taken before it, which must come out equal. It also destroys the button's sound
 * source, so the tests can tell a refusal from an unknown action by the sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "feedback/Toast.h"
#include "state/screennames.h"
#include "tests/game/economy_game.h"

namespace durnhollow {
namespace {

using platform::sound_state;
using testing::economy_game;
constexpr std::int32_t start = economy_game::start;

// An empty toast text stands for no toast. Accepted and refused presses alike must show none.
bool toasting(const economy_game& e) {
    return !e.toast_text().empty();
}

TEST(economy_upgrade, a_new_game_upgrades_farms_for_2000_wood_and_steel_in_180_minutes) {
    economy_game e;
    e.press("farmsupgrade");
    statestore& s = e.store();
    // A new game holds 5000 of each resource, so a cost of 2000 leaves 3000, while food, which the
    // farms make, stays whole.
    EXPECT_EQ(s.getInt("wood"), 3000);
    EXPECT_EQ(s.getInt("steel"), 3000);
    EXPECT_EQ(s.getInt("food"), 5000);
    EXPECT_EQ(s.getInt("farmsinupgrade"), 1);
    EXPECT_EQ(s.getInt("farmsinupgradetime"), start + 180);
    EXPECT_EQ(s.getInt("foodfarms"), 1);  // the tick raises it, not the press

    ASSERT_EQ(e.notifications().size(), 1U);
    const auto& sent = e.notifications()[0];
    EXPECT_EQ(sent.notification.title, "Food Farms upgraded");
    EXPECT_EQ(sent.notification.text, "Buildings have been upgraded");
    // Minutes become seconds here: an upgrade of 180 minutes puts the notification 10800 seconds
    // after it was sent.
    EXPECT_EQ(sent.notification.fire_time - sent.sent_at, 180 * 60);
    EXPECT_EQ(sent.notification.channel_id, "channel_id");
    EXPECT_EQ(e.sound("upgradebutton"), sound_state::playing);
    EXPECT_FALSE(toasting(e));

    e.game.frames(1);
    EXPECT_EQ(e.text("farmsbuttontext"), "3 hours left");
}

// What an upgrade from each level costs and takes, for each building.
TEST(economy_upgrade, each_level_costs_its_table_entry_in_the_two_resources_the_building_does_not_make) {
    // One row per upgrade: first and second are the resources that pay, untouched is the one the
    // building makes itself, and minutes is the time until the level rises. The rows reach each
    // starting level from 1 to 5, though not for each building.
    struct upgrade_case {
        const char* button;
        std::string_view level;
        std::int32_t from;
        std::string_view first;
        std::string_view second;
        std::string_view untouched;
        std::int32_t cost;
        std::int32_t minutes;
        const char* title;
    };
    const upgrade_case cases[] = {
        {"farmsupgrade", "foodfarms", 1, "wood", "steel", "food", 2000, 180, "Food Farms upgraded"},
        {"farmsupgrade", "foodfarms", 2, "wood", "steel", "food", 5000, 360, "Food Farms upgraded"},
        {"campsupgrade", "timbercamps", 3, "food", "steel", "wood", 15000, 720, "Timber Camps upgraded"},
        {"campsupgrade", "timbercamps", 4, "food", "steel", "wood", 40000, 1440, "Timber Camps upgraded"},
        {"foundriesupgrade", "steelfoundries", 5, "food", "wood", "steel", 100000, 2880, "Steel Foundries upgraded"},
        {"foundriesupgrade", "steelfoundries", 1, "food", "wood", "steel", 2000, 180, "Steel Foundries upgraded"},
    };
    for (const upgrade_case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " from " + std::to_string(c.from));
        economy_game e;
        statestore& s = e.store();
        s.setInt(c.level, c.from);
        // 250000 is above the dearest cost, 100000, so no row is refused for want of stock, and
        // the amount taken shows as a plain difference.
        for (const std::string_view r : {"food", "wood", "steel"}) s.setInt(r, 250000);
        e.press(c.button);
        EXPECT_EQ(s.getInt(c.first), 250000 - c.cost);
        EXPECT_EQ(s.getInt(c.second), 250000 - c.cost);
        EXPECT_EQ(s.getInt(c.untouched), 250000);
        EXPECT_EQ(s.getInt(c.level), c.from);
        ASSERT_EQ(e.notifications().size(), 1U);
        EXPECT_EQ(e.notifications()[0].notification.title, c.title);
        EXPECT_EQ(e.notifications()[0].notification.fire_time - e.notifications()[0].sent_at, c.minutes * 60);

        // Done at the minute it is due, not one before.
        e.at_minute(start + c.minutes - 1);
        EXPECT_EQ(s.getInt(c.level), c.from);
        e.at_minute(start + c.minutes);
        EXPECT_EQ(s.getInt(c.level), c.from + 1);
    }
}

TEST(economy_upgrade, a_resource_equal_to_the_cost_is_enough_and_one_less_refuses_leaving_everything_as_it_was) {
    struct boundary_case {
        const char* button;
        std::int32_t food, wood, steel;
        bool accepted;
    };
    // Each refused row is one unit short in a single cost, 1999 against 2000, so that cost alone
    // must stop the press. The 0 in the accepted rows sits at the building's own product, which
    // must not be asked for.
    const boundary_case cases[] = {
        {"farmsupgrade", 0, 2000, 2000, true},         {"farmsupgrade", 5000, 1999, 2000, false},
        {"farmsupgrade", 5000, 2000, 1999, false},     {"campsupgrade", 2000, 0, 2000, true},
        {"campsupgrade", 1999, 5000, 2000, false},     {"campsupgrade", 2000, 5000, 1999, false},
        {"foundriesupgrade", 2000, 2000, 0, true},     {"foundriesupgrade", 1999, 2000, 5000, false},
        {"foundriesupgrade", 2000, 1999, 5000, false},
    };
    for (const boundary_case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " food " + std::to_string(c.food) + " wood " + std::to_string(c.wood) +
                     " steel " + std::to_string(c.steel));
        economy_game e;
        statestore& s = e.store();
        s.setInt("food", c.food);
        s.setInt("wood", c.wood);
        s.setInt("steel", c.steel);
        const auto before = e.snapshot();
        e.press(c.button);
        if (c.accepted) {
            // Each accepted case holds exactly the two costs and none of the third resource.
            for (const std::string_view r : {"food", "wood", "steel"}) EXPECT_EQ(s.getInt(r), 0) << r;
            EXPECT_EQ(e.notifications().size(), 1U);
            EXPECT_EQ(e.sound("upgradebutton"), sound_state::playing);
        } else {
            EXPECT_EQ(e.snapshot(), before);
            EXPECT_TRUE(e.notifications().empty());
            // The refused press has destroyed the source, which goes further than stopping it: a
            // later press has nothing to play until the screen is loaded again.
            EXPECT_EQ(e.sound("upgradebutton"), sound_state::destroyed);
        }
        EXPECT_FALSE(toasting(e));
    }
}

TEST(economy_upgrade, one_upgrade_per_building_and_the_buildings_upgrade_independently) {
    economy_game e;
    statestore& s = e.store();
    for (const std::string_view r : {"food", "wood", "steel"}) s.setInt(r, 100000);
    e.press("farmsupgrade");
    ASSERT_EQ(e.store().getInt("farmsinupgrade"), 1);

    // A second press while the farms are under way changes nothing, and the
    // button falls silent for as long as the screen is open.
    const auto before = e.snapshot();
    e.press("farmsupgrade");
    EXPECT_EQ(e.snapshot(), before);
    EXPECT_EQ(e.sound("upgradebutton"), sound_state::destroyed);

    e.press("campsupgrade");
    e.press("foundriesupgrade");
    EXPECT_EQ(s.getInt("campsinupgrade"), 1);
    EXPECT_EQ(s.getInt("foundriesinupgrade"), 1);
    // Each resource pays for two of the three upgrades, so it falls by 2 * 2000, from 100000 to
    // 96000. Had the second farms press been charged, wood and steel would stand at 94000.
    EXPECT_EQ(s.getInt("food"), 96000);
    EXPECT_EQ(s.getInt("wood"), 96000);
    EXPECT_EQ(s.getInt("steel"), 96000);
    EXPECT_EQ(e.notifications().size(), 3U);
    // Accepted presses do not bring the source back either, so the camps and the foundries start
    // their upgrades without a sound.
    EXPECT_EQ(e.sound("upgradebutton"), sound_state::destroyed);

    // The screen loaded anew brings its sound back.
    e.open(std::string(screen_names::main));
    e.open(std::string(screen_names::economy));
    EXPECT_NE(e.sound("upgradebutton"), sound_state::destroyed);
}

TEST(economy_upgrade, an_under_way_flag_other_than_0_blocks_the_upgrade) {
    economy_game e;
    statestore& s = e.store();
    s.setInt("campsinupgrade", 2);  // not a value the game writes; only 0 lets an upgrade start
    const auto before = e.snapshot();
    e.press("campsupgrade");
    EXPECT_EQ(e.snapshot(), before);
}

TEST(economy_upgrade, the_foundries_log_that_they_can_upgrade) {
    economy_game e;
    // Reading the log also empties it, which the loop below relies on: the line from the foundries
    // must be gone when the farms are checked. This first call drops what was written before the
    // press.
    e.game.log();
    e.press("foundriesupgrade");
    const auto lines = e.game.log();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CAN UPGRADE FOUNDS0"), lines.end());
    e.press("farmsupgrade");
    for (const std::string& line : e.game.log()) EXPECT_EQ(line.find("CAN UPGRADE"), std::string::npos) << line;
}

TEST(economy_upgrade, another_action_string_changes_nothing_and_keeps_the_sound) {
    economy_game e;
    const auto before = e.snapshot();
    for (const char* text : {"", "farm", "Farms", "barracks", "foundries "}) {
        // The call itself reports success; it is the text that matches no building. Case and a
        // trailing space count, so "Farms" and "foundries " are unknown. Unlike a refusal, this
        // leaves the sound alive.
        EXPECT_TRUE(e.game.screen().call("upgradebuttonhandler.upgradebuilding", text));
    }
    EXPECT_EQ(e.snapshot(), before);
    EXPECT_TRUE(e.notifications().empty());
    EXPECT_EQ(e.sound("upgradebutton"), sound_state::playing);
}

TEST(economy_upgrade, past_the_last_level_the_upgrade_is_refused_and_the_panel_says_max_level) {
    for (const std::int32_t level : {6, 7, 40, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(level);
        economy_game e;
        statestore& s = e.store();
        s.setInt("timbercamps", level);  // a decree raises levels past the tables
        // With a million of each resource, no cost can be the reason for the refusal; the level
        // alone is.
        for (const std::string_view r : {"food", "wood", "steel"}) s.setInt(r, 1'000'000);
        const auto before = e.snapshot();
        e.press("campsupgrade");
        EXPECT_EQ(e.snapshot(), before);
        EXPECT_TRUE(e.notifications().empty());
        EXPECT_EQ(e.sound("upgradebutton"), sound_state::destroyed);

        e.game.frames(1);
        EXPECT_EQ(e.text("campsfoodcost"), "max level");
        EXPECT_EQ(e.text("campssteelcost"), "max level");
        EXPECT_EQ(e.text("campstimetobuild"), "max level");
        EXPECT_EQ(e.text("campsbuttontext"), "max level");
        EXPECT_EQ(e.text("farmsbuttontext"), "Upgrade");
    }
}

TEST(economy_upgrade, the_last_upgrade_takes_a_building_to_level_6) {
    economy_game e;
    statestore& s = e.store();
    s.setInt("steelfoundries", 5);
    // Exactly the cost of the last step, so the press empties both stores. Steel is not set
    // because the foundries do not pay in it.
    s.setInt("food", 100000);
    s.setInt("wood", 100000);
    e.game.frames(1);
    EXPECT_EQ(e.text("foundriesfoodcost"), "100000");
    EXPECT_EQ(e.text("foundriestimetobuild"), "48 hours");
    e.press("foundriesupgrade");
    EXPECT_EQ(s.getInt("food"), 0);
    EXPECT_EQ(s.getInt("wood"), 0);
    e.at_minute(start + 2880);
    EXPECT_EQ(s.getInt("steelfoundries"), 6);
    EXPECT_EQ(e.text("foundriesbuttontext"), "max level");
    EXPECT_EQ(e.text("foundriesfoodcost"), "max level");
}

TEST(economy_upgrade, a_run_overtaken_by_a_decree_still_shows_its_time_left) {
    economy_game e;
    statestore& s = e.store();
    s.setInt("foodfarms", 6);
    s.setInt("farmsinupgrade", 1);
    s.setInt("farmsinupgradetime", start + 100);
    // The caption puts a running upgrade before the level: 100 minutes left read as 1 hours,
    // rounded down, even at level 6. The cost text follows the level and already says max level.
    e.game.frames(1);
    EXPECT_EQ(e.text("farmsbuttontext"), "1 hours left");
    EXPECT_EQ(e.text("farmswoodcost"), "max level");
}

TEST(economy_upgrade, the_back_button_opens_the_main_screen) {
    economy_game e;
    e.press("back");
    e.game.frames(2);
    EXPECT_EQ(e.game.screen().name(), screen_names::main);
}

}  // namespace
}  // namespace durnhollow
