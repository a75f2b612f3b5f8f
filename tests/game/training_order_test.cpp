/*
 * Orders troops through the army screen's buttons and follows each order to its end. A press is
 * checked by its traces: the resources taken, the training flag and end minute in the store, the
 * notification sent, the sound and the button text. Time moves by at_minute, which is how a batch
 * falls due. Refused orders are checked by comparing a snapshot from before the press with one
 * from after it, so a change to some unrelated key would fail them too.
 */
#include <gtest/gtest.h>

#include <cstdint>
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

// The army screen with plenty of everything.
struct army : economy_game {
    army() : economy_game(std::string(screen_names::army)) {
        // Far above the highest single cost, 8000 food, so a refusal in a test that keeps these
        // amounts cannot come from a lack of resources.
        for (const std::string_view r : {"food", "wood", "steel", "manpower"}) store().setInt(r, 100000);
    }
};

// The button is a widget name. The troop, flag and minute are store keys: the head count, 1 while
// a batch trains, and the epoch minute at which it is ready. The last field is the exact text of
// the notification.
struct kind_case {
    const char* button;
    std::string_view troop;
    std::string_view flag;
    std::string_view minute;
    std::int32_t food, wood, steel, manpower;
    const char* trained;
};
// A cost of 0 marks a resource that the kind does not use, and the shortage test skips it. The
// four costs must stay in the order food, wood, steel, manpower, because that test pairs them with
// names by position.
const kind_case kinds[] = {
    {"trainmilitarypolice", "militarypolice", "militarypolicetraining", "militarypolicetrainingtime", 4000, 0, 0, 1000,
     "Military Police trained"},
    {"trainscoutinglegion", "scoutinglegion", "scoutinglegiontraining", "scoutinglegiontrainingtime", 8000, 0, 6000,
     1000, "Scouting Legion trained"},
    {"trainstationaryguard", "stationaryguard", "stationaryguardtraining", "stationaryguardtrainingtime", 5000, 4000,
     4000, 1000, "Stationary Guard trained"},
};

TEST(training_order, each_kind_pays_its_costs_and_brings_1000_troops_240_minutes_later) {
    for (const kind_case& k : kinds) {
        SCOPED_TRACE(k.troop);
        // A new game for each kind, so costs, notifications and the clock do not carry over.
        army a;
        statestore& s = a.store();
        // Read before the order, since the kinds do not start level: a first batch brings the
        // military police to 2000, the scouting legion to 1100 and the stationary guard to 1000.
        const std::int32_t troops = s.getInt(k.troop);
        a.press(k.button);
        EXPECT_EQ(s.getInt("food"), 100000 - k.food);
        EXPECT_EQ(s.getInt("wood"), 100000 - k.wood);
        EXPECT_EQ(s.getInt("steel"), 100000 - k.steel);
        EXPECT_EQ(s.getInt("manpower"), 100000 - k.manpower);
        EXPECT_EQ(s.getInt(k.flag), 1);
        EXPECT_EQ(s.getInt(k.minute), start + 240);
        EXPECT_EQ(a.sound("trainbutton"), sound_state::playing);

        ASSERT_EQ(a.notifications().size(), 1U);
        const auto& sent = a.notifications()[0];
        EXPECT_EQ(sent.notification.title, "Training Completed");
        EXPECT_EQ(sent.notification.text, k.trained);
        // Notification times are in seconds while the store counts minutes: 240 minutes are 14400
        // seconds.
        EXPECT_EQ(sent.notification.fire_time - sent.sent_at, 240 * 60);
        EXPECT_EQ(sent.notification.small_icon, "small");
        EXPECT_EQ(sent.notification.large_icon, "large");

        // One minute early brings nothing; the batch arrives on the end minute itself.
        a.at_minute(start + 239);
        EXPECT_EQ(s.getInt(k.troop), troops);
        a.at_minute(start + 240);
        EXPECT_EQ(s.getInt(k.troop), troops + 1000);
        EXPECT_EQ(s.getInt(k.flag), 0);
        EXPECT_EQ(a.text(k.button), "Train");
    }
}

TEST(training_order, exactly_the_cost_is_enough_and_one_short_of_any_resource_refuses_taking_nothing) {
    for (const kind_case& k : kinds) {
        const std::int32_t costs[] = {k.food, k.wood, k.steel, k.manpower};
        const std::string_view resources[] = {"food", "wood", "steel", "manpower"};
        // short_of = -1: everything exactly at its cost.
        for (int short_of = -1; short_of < 4; ++short_of) {
            // With 0 needed, one short would mean -1, which is no shortage for this kind. The
            // military police thus run three cases: exact, short of food and short of manpower.
            if (short_of >= 0 && costs[short_of] == 0) continue;  // a resource the kind does not use
            SCOPED_TRACE(std::string(k.troop) +
                         (short_of < 0 ? " exact" : " short of " + std::string(resources[short_of])));
            army a;
            statestore& s = a.store();
            // For the military police short of food this gives 3999 food, 0 wood, 0 steel and 1000
            // manpower. With short_of at -1 no index matches, so each amount equals its cost.
            for (int r = 0; r < 4; ++r) s.setInt(resources[r], costs[r] - (r == short_of ? 1 : 0));
            const auto before = a.snapshot();
            a.press(k.button);
            if (short_of < 0) {
                for (const std::string_view r : resources) EXPECT_EQ(s.getInt(r), 0) << r;
                EXPECT_EQ(s.getInt(k.flag), 1);
                EXPECT_EQ(a.notifications().size(), 1U);
                EXPECT_EQ(a.sound("trainbutton"), sound_state::playing);
            } else {
                EXPECT_EQ(a.snapshot(), before);
                EXPECT_TRUE(a.notifications().empty());
                // The sound object tells the outcomes apart: it plays after an accepted order and
                // is destroyed by a refused one.
                EXPECT_EQ(a.sound("trainbutton"), sound_state::destroyed);
            }
            // Neither outcome shows a toast, so the player is not told of a refusal that way.
            EXPECT_EQ(a.toast_text(), "");
        }
    }
}

TEST(training_order, a_resource_the_kind_does_not_use_may_be_empty_or_negative) {
    army a;
    statestore& s = a.store();
    // Comparing wood with a cost of 0 would refuse the order at -50, so an unused resource has to
    // be left out of the check altogether.
    s.setInt("wood", -50);
    s.setInt("steel", 0);
    a.press("trainmilitarypolice");
    EXPECT_EQ(s.getInt("militarypolicetraining"), 1);
    EXPECT_EQ(s.getInt("wood"), -50);
    EXPECT_EQ(s.getInt("steel"), 0);
}

TEST(training_order, the_training_devices_shorten_the_run_to_180_minutes) {
    army a;
    statestore& s = a.store();
    s.setInt("trainingdevices", 1);
    a.press("trainstationaryguard");
    EXPECT_EQ(s.getInt("stationaryguardtrainingtime"), start + 180);
    ASSERT_EQ(a.notifications().size(), 1U);
    EXPECT_EQ(a.notifications()[0].notification.fire_time - a.notifications()[0].sent_at, 180 * 60);
    a.at_minute(start + 180);
    EXPECT_EQ(s.getInt("stationaryguard"), 1000);

    // Only a researched flag of 1 counts; the research merely started does not.
    s.setInt("trainingdevices", 0);
    s.setInt("trainingdevicesresearch", 1);
    a.press("trainmilitarypolice");
    // The clock already stands at start + 180, and the full 240 minutes are added to that, giving
    // start + 420.
    EXPECT_EQ(s.getInt("militarypolicetrainingtime"), start + 180 + 240);
}

TEST(training_order, a_second_order_during_a_run_is_refused_and_the_batch_comes_once) {
    army a;
    statestore& s = a.store();
    a.press("trainscoutinglegion");
    a.at_minute(start + 10);
    const auto before = a.snapshot();
    a.press("trainscoutinglegion");
    EXPECT_EQ(a.snapshot(), before);
    EXPECT_EQ(a.notifications().size(), 1U);
    EXPECT_EQ(a.sound("trainbutton"), sound_state::destroyed);
    // An order that restarted the run at minute 10 would have moved the end to start + 250.
    EXPECT_EQ(s.getInt("scoutinglegiontrainingtime"), start + 240);

    a.at_minute(start + 240);
    // The 100 scouts there at the start plus one batch of 1000; a batch counted twice would give
    // 2100.
    EXPECT_EQ(s.getInt("scoutinglegion"), 1100);
    // Once the run is over the kind can be ordered again.
    a.press("trainscoutinglegion");
    EXPECT_EQ(s.getInt("scoutinglegiontraining"), 1);
    EXPECT_EQ(s.getInt("scoutinglegiontrainingtime"), start + 480);
}

TEST(training_order, the_three_kinds_train_independently) {
    army a;
    statestore& s = a.store();
    a.press("trainmilitarypolice");
    a.at_minute(start + 30);
    a.press("trainstationaryguard");
    EXPECT_EQ(s.getInt("stationaryguardtrainingtime"), start + 30 + 240);
    EXPECT_EQ(s.getInt("militarypolicetrainingtime"), start + 240);
    a.at_minute(start + 240);
    EXPECT_EQ(s.getInt("militarypolice"), 2000);
    // Ordered 30 minutes later, the guards still have 30 minutes to go when the police arrive.
    EXPECT_EQ(s.getInt("stationaryguard"), 0);
    EXPECT_EQ(s.getInt("stationaryguardtraining"), 1);
    a.at_minute(start + 270);
    EXPECT_EQ(s.getInt("stationaryguard"), 1000);
}

TEST(training_order, another_action_string_changes_nothing_and_keeps_the_sound) {
    army a;
    const auto before = a.snapshot();
    // The names must match whole and in lower case: a shortened name, a capitalised one and a
    // longer one all fail. Unlike a refused order, such a text does not destroy the sound.
    for (const char* text : {"", "police", "MilitaryPolice", "stationaryguards", "farms"}) {
        EXPECT_TRUE(a.game.screen().call("trainbuttonhandler.train", text));
    }
    EXPECT_EQ(a.snapshot(), before);
    EXPECT_TRUE(a.notifications().empty());
    EXPECT_NE(a.sound("trainbutton"), sound_state::destroyed);
}

TEST(training_order, the_buttons_count_down_the_run_in_hours_then_minutes) {
    struct left_case {
        std::int32_t minutes_left;
        const char* shown;
    };
    army a;
    a.press("trainmilitarypolice");
    for (const left_case c :
         {left_case{241, "4 hours left"}, {61, "1 hours left"}, {60, "60 minutes left"}, {-1, "-1 minutes left"}}) {
        // Placing the end relative to the current minute gives any remaining time without moving
        // the clock. Above 60 minutes whole hours are shown, rounded down: 241 gives 4 and 61
        // gives 1. Exactly 60 still counts as minutes, and so does a negative rest.
        a.store().setInt("militarypolicetrainingtime", a.store().getInt("epochminutes") + c.minutes_left);
        a.game.frames(1);
        EXPECT_EQ(a.text("trainmilitarypolice"), c.shown) << c.minutes_left;
        EXPECT_EQ(a.text("trainscoutinglegion"), "Train");
    }
}

}  // namespace
}  // namespace durnhollow
