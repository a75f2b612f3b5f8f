/*
 * Checks what the army and expeditions screens show for a given state of the store, and that their
 * buttons lead to the right screens. The usual path is to write the store or use the form, let a
 * frame run so that the view redraws, then read the widgets. The training captions are tested on a
 * hand-built screen whose view is updated directly. The expedition tests also move the clock,
 * because a box holds its report back until the return minute.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "army/armypuppeteer.h"
#include "core/directions.h"
#include "engine/host.h"
#include "platform/fake/fake_platform.h"
#include "state/statestore.h"
#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using testing::army_game;

TEST(army_panel, a_new_game_shows_the_troops_at_home_and_the_guards_on_every_wall) {
    army_game a;
    EXPECT_EQ(a.widget("militarypoliceavailable").text(), "Available:\n1000");
    EXPECT_EQ(a.widget("scoutinglegionavailable").text(), "Available:\n100");
    EXPECT_EQ(a.widget("stationaryguardavailable").text(), "Available:\n0");
    // The labels and the keys they show, spelt from the directions as the game spells them.
    constexpr auto labels = spell_per_direction("guards");
    // Labels and keys are spelt from the same directions in the same order, so index i means the
    // same wall in both lists. The check below relies on that.
    constexpr auto keys = spell_per_direction("stationaryguard");
    for (const auto& wall : labels) {
        EXPECT_EQ(a.widget(std::string(wall.view())).text(), "250") << wall.view();
    }
    EXPECT_EQ(a.widget("currentlyherestationaryguards").text(), "250 currently here");
    EXPECT_EQ(a.widget("enroute").text(), "");

    // Each wall's label shows its own wall, not a neighbour's.
    for (std::size_t i = 0; i < keys.size(); ++i)
        a.store().setInt(std::string(keys[i].view()), 100 + static_cast<int>(i));
    // The store now holds 100, 101, 102 and 103, one value per wall, so two swapped labels could
    // not pass. The labels pick the values up when the frame runs.
    a.game.frames(1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].view());
        EXPECT_EQ(a.widget(std::string(labels[i].view())).text(), std::to_string(100 + i));
    }
}

TEST(army_panel, the_chosen_wall_shows_its_guards_and_those_on_the_way) {
    struct enroute_case {
        const char* moves;
        const char* shown;
    };
    army_game a;
    // 75 differs from the 250 on the other walls, so the label can only come from the chosen one.
    a.store().setInt("stationaryguardeast", 75);
    a.choose("walldropdown", "East Wall");
    for (const enroute_case c : {enroute_case{"400,250", "650 en route to here"},
                                 {"400", "400 en route to here"},
                                 {"", ""},
                                 {"10,20,30", "60 en route to here"}}) {
        // The label shows the sum of the list, so 400,250 reads as 650, and an empty list gives an
        // empty label rather than a zero.
        a.store().setString("eastmove", c.moves);
        a.game.frames(1);
        EXPECT_EQ(a.widget("enroute").text(), c.shown) << c.moves;
        EXPECT_EQ(a.widget("currentlyherestationaryguards").text(), "75 currently here");
    }
    // A list that cannot be read leaves the label as it was.
    a.store().setString("eastmove", "5,x");
    a.game.frames(1);
    // The 60 is left over from the last row above, 10 + 20 + 30, so this check depends on that row
    // staying last.
    EXPECT_EQ(a.widget("enroute").text(), "60 en route to here");
}

TEST(army_panel, an_order_shows_up_on_the_panel_in_the_next_frame) {
    army_game a;
    a.store().setInt("stationaryguard", 500);
    a.choose("walldropdown", "North Wall");
    // The wall starts with 250 guards, so this order sends 350 and leaves 150. The next one needs
    // 400 less 250, which takes those 150, and the label adds both groups up to 500.
    a.order_guards("North Wall", "600");
    a.order_guards("North Wall", "400");
    a.game.frames(1);
    EXPECT_EQ(a.widget("stationaryguardavailable").text(), "Available:\n0");
    EXPECT_EQ(a.widget("enroute").text(), "500 en route to here");
}

// The training captions, on a screen of their own: only the labels the view writes.
TEST(army_panel, training_captions_count_the_time_left_in_hours_then_minutes) {
    struct caption_case {
        int training;
        std::int32_t left;
        const char* caption;
    };
    // Declared in the order they depend on each other: the host uses the fake platform, the game
    // uses the store and the host, and the screen uses the host's timeline. Locals are destroyed
    // in reverse, so whatever is referred to outlives its user.
    platform::fake_platform world;
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
    engine::screen screen("captions", host.timeline());
    for (const char* name : {"trainmilitarypolice", "trainscoutinglegion", "trainstationaryguard"}) {
        screen.add(name, engine::widget_kind::button, {0, 0, 10, 10});
    }
    armypuppeteer& view = screen.attach<armypuppeteer>(g, screen);
    store.setInt("epochminutes", 1000);
    // Hours appear only above 60 minutes and are cut to whole ones: 241 / 60 gives 4, while
    // exactly 60 still reads as minutes. A time already past shows as a negative count, and with
    // the training flag at 0 the time left is ignored.
    for (const caption_case c : {caption_case{1, 241, "4 hours left"},
                                 {1, 121, "2 hours left"},
                                 {1, 61, "1 hours left"},
                                 {1, 60, "60 minutes left"},
                                 {1, 0, "0 minutes left"},
                                 {1, -3, "-3 minutes left"},
                                 {0, 241, "Train"}}) {
        store.setInt("scoutinglegiontraining", c.training);
        store.setInt("scoutinglegiontrainingtime", 1000 + c.left);
        view.update(0.016f);
        EXPECT_EQ(screen.find("trainscoutinglegion")->text(), c.caption) << c.left;
        // Only the scouts are in training, so the police caption must not change with their time.
        EXPECT_EQ(screen.find("trainmilitarypolice")->text(), "Train");
    }
}

TEST(army_panel, training_rows_show_their_costs_warned_when_short_and_their_time) {
    army_game a;
    // Police affordable; scouts short of food; guards short of food and wood.
    a.store().setInt("food", 4000);
    a.store().setInt("wood", 3999);
    a.store().setInt("steel", 6000);
    a.store().setInt("manpower", 1000);
    a.game.frames(1);
    // A cost is warned only when the store holds less than it. The 6000 steel matches the scouts'
    // cost exactly and stays unwarned, while wood at 3999 falls short for the guards.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"militarypolicefoodcost", false},      {"militarypolicemanpowercost", false},
        {"scoutinglegionfoodcost", true},       {"scoutinglegionsteelcost", false},
        {"scoutinglegionmanpowercost", false},  {"stationaryguardfoodcost", true},
        {"stationaryguardwoodcost", true},      {"stationaryguardsteelcost", false},
        {"stationaryguardmanpowercost", false},
    };
    for (const auto& [label, warned] : expected) EXPECT_EQ(a.widget(label).warned(), warned) << label;
    EXPECT_EQ(a.text("scoutinglegionsteelcost"), "6000 steel");
    // A warned cost does not disable the button: the scouts are short of food here and can still
    // be pressed.
    EXPECT_TRUE(a.enabled("trainscoutinglegion"));
    EXPECT_EQ(a.text("stationaryguardruntime"), "4 hours");
    a.store().setInt("trainingdevices", 1);
    a.game.frames(1);
    EXPECT_EQ(a.text("stationaryguardruntime"), "3 hours");

    a.press("trainmilitarypolice");
    a.game.frames(1);
    EXPECT_TRUE(a.widget("militarypolicefoodcost").warned());  // 0 food left
    // Stops the test here if the bar is hidden, since the fill measured below means nothing
    // without it.
    ASSERT_TRUE(a.widget("militarypolicebar").visible());
    a.at_minute(a.start + 90);  // of the 180 the devices leave
    // 90 of 180 minutes is half, so the fill is half as wide as its bar. The ratio is compared
    // with a small tolerance because the widths are floating point.
    EXPECT_NEAR(a.widget("militarypolicebarfill").frame().w / a.widget("militarypolicebar").frame().w, 0.5f, 1e-4);
}

TEST(army_panel, an_order_the_troops_at_home_cannot_fill_says_so_as_it_is_typed) {
    struct typed_case {
        const char* field;
        const char* text;
        const char* reason;  // the label
        bool waits;
    };
    // 250 guards on the north wall, 0 in the reserve, 100 scouts at home.
    for (const typed_case& c : {
             typed_case{"stationaryguardamount", "250", "guardreason", false},
             typed_case{"stationaryguardamount", "100", "guardreason", false},  // the wall gives guards back
             typed_case{"stationaryguardamount", "251", "guardreason", true},
             typed_case{"stationaryguardamount", "many", "guardreason", false},
             typed_case{"scoutinglegionamount", "100", "expeditionreason", false},
             typed_case{"scoutinglegionamount", "101", "expeditionreason", true},
         }) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        army_game a;
        a.store().setInt("stationaryguard", 0);
        a.type(c.field, c.text);
        a.game.frames(1);
        // Only the presence of a reason is checked, not its wording. The rows sit on the boundary:
        // 250 asks nothing of the empty reserve and 251 asks for one guard, just as 100 scouts can
        // go and 101 cannot. Text that is not a number gives no reason.
        EXPECT_EQ(a.text(c.reason).empty(), !c.waits) << a.text(c.reason);
    }
}

TEST(expeditions_panel, a_box_shows_its_report_once_its_slot_is_back_and_keeps_its_text_while_out) {
    army_game a("expeditions");
    // Slots never used have return minute 0: their stored text shows at once.
    EXPECT_EQ(a.widget("expedition1report").text(), "Nothing to report, try sending an expedition with your scouts");
    EXPECT_EQ(a.widget("expedition3report").text(), "Nothing to report, try sending an expedition with your scouts");

    a.store().setInt("expedition2", 1);
    a.store().setInt("expedition2return", army_game::start + 10);
    a.store().setString("expedition2report", "newer");
    a.game.frames(1);
    // The new report is already stored, but the return minute lies ahead, so the box keeps what it
    // showed before.
    EXPECT_EQ(a.widget("expedition2report").text(), "Nothing to report, try sending an expedition with your scouts");

    // Only the minute counts, not whether the slot is still marked out.
    a.store().setInt("epochminutes", army_game::start + 10);
    a.game.frames(1);
    EXPECT_EQ(a.widget("expedition2report").text(), "newer");
}

// A report is filed by the expedition's ordinal, whatever slot it took: the
// box waits for the expedition that wrote it, not for the slot of its number.
TEST(expeditions_panel, a_box_waits_for_the_expedition_that_wrote_it_whichever_slot_it_took) {
    army_game a;
    a.store().setInt("scoutinglegion", 3000);
    // The return time is ten minutes for each unit of distance, so 1, 100 and 200 give 10, 1000
    // and 2000 minutes.
    a.send_scouts("North", "100", "1");    // 1st: slot 1, back in 10 minutes, box 1
    a.send_scouts("North", "100", "100");  // 2nd: slot 2, back in 1000 minutes, box 2
    a.at_minute(army_game::start + 10);
    // The rest of the test needs slot 1 to be free again, so that the third expedition reuses it
    // while box 1 belongs to the first. Asserted, because the later checks would prove nothing
    // otherwise.
    ASSERT_EQ(a.store().getInt("expedition1"), 0);
    a.send_scouts("North", "100", "200");  // 3rd: slot 1 again, back at +2010, box 3
    ASSERT_EQ(a.store().getInt("expedition1"), 1);
    // Read right after sending: this stored text is what box 3 must hold back until minute 2010.
    const std::string third = a.store().getString("expedition3report");

    a.open("expeditions");
    // Slot 1 is out again with the third expedition, yet box 1 shows its report because the first
    // one is home.
    EXPECT_EQ(a.text("expedition1report"), a.store().getString("expedition1report"));
    EXPECT_EQ(a.text("expedition2report"), "No word from this expedition yet");
    EXPECT_EQ(a.text("expedition3report"), "No word from this expedition yet");

    // Remembered across a restart of the app.
    a.game.restart();
    a.open("expeditions");
    EXPECT_EQ(a.text("expedition3report"), "No word from this expedition yet");
    a.at_minute(army_game::start + 1010);
    EXPECT_EQ(a.text("expedition2report"), a.store().getString("expedition2report"));
    EXPECT_EQ(a.text("expedition3report"), "No word from this expedition yet");
    a.at_minute(army_game::start + 2010);
    EXPECT_EQ(a.text("expedition3report"), third);
}

TEST(expeditions_panel, a_box_whose_slot_is_out_keeps_the_layout_text_on_opening) {
    army_game a;
    // The return minute alone makes the box wait. It is set before the screen opens, so there is
    // no earlier report for the box to keep.
    a.store().setInt("expedition1return", army_game::start + 10);
    a.open("expeditions");
    EXPECT_EQ(a.widget("expedition1report").text(), "No word from this expedition yet");
}

TEST(army_screens, lead_to_each_other_and_back) {
    army_game a;
    a.press("expeditionsbutton");
    // A press only takes effect on the screen once a frame has run, so each step runs one before
    // reading the name.
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), "expeditions");
    a.press("backtoarmy");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), "army");
    a.press("policebutton");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), "police");
    // The same widget name leads to different places: from police it returns to the army screen,
    // and from there it leaves for SampleScene 1.
    a.press("back");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), "army");
    a.press("back");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), "SampleScene 1");
    a.open("expeditions");
    a.press("backtomain");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), "SampleScene 1");
}

}  // namespace
}  // namespace durnhollow
