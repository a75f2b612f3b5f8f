/*
 * Drives the politics screen through the `army_game` harness. Most tests write values into the
 * store or move the clock, let the panel catch up, and then read which buttons can be pressed, how
 * opaque the images are and what the texts say. A frame is run between a direct store write and
 * the reading of a widget, because the panel takes its state from the store as frames pass. One
 * test crosses from the main screen and back, and the last one follows a reclaim party from the
 * typed amount to its progress bar.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "state/screennames.h"
#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using politics_game = testing::army_game;
// The minute at which the harness's clock stands when a game begins; later minutes are given as
// offsets from it.
constexpr std::int32_t start = politics_game::start;

// Which of `one` ... `five` are lit, as a row of 0 and 1.
std::string lit_levels(politics_game& a) {
    // The position in the row is the level less one, so "01000" means that only `two` can be
    // pressed.
    std::string row;
    for (const char* b : {"one", "two", "three", "four", "five"}) row += a.widget(b).interactable() ? '1' : '0';
    return row;
}

TEST(politics_panel, offers_only_the_next_conscription_level_within_the_ideology_cap) {
    struct level_case {
        std::int32_t conscription;
        const char* ideology;
        const char* lit;
    };
    politics_game a("politics");
    // The lit level is the stored one plus one: 2 lights `three`. Democracy stops at 3, so 3 gives
    // "00000" there but "00010" under Monarchy. Level 5 has no successor, and the stored values 0
    // and 6, outside the five levels, light nothing.
    for (const level_case c : {level_case{1, "Democracy", "01000"},
                               {1, "Monarchy", "01000"},
                               {2, "Democracy", "00100"},
                               {2, "Collectivism", "00100"},
                               {3, "Democracy", "00000"},
                               {3, "Monarchy", "00010"},
                               {3, "Collectivism", "00010"},
                               {4, "Democracy", "00000"},
                               {4, "Monarchy", "00001"},
                               {5, "Monarchy", "00000"},
                               {5, "Democracy", "00000"},
                               {0, "Monarchy", "00000"},
                               {6, "Collectivism", "00000"},
                               // Only Democracy is held back, whatever else is stored.
                               {4, "", "00001"}}) {
        a.store().setInt("conscription", c.conscription);
        a.store().setString("ideology", c.ideology);
        // One game serves all the rows, so without this frame the buttons would still show the row
        // before.
        a.game.frames(1);
        EXPECT_EQ(lit_levels(a), c.lit) << c.conscription << " " << c.ideology;
    }
}

TEST(politics_panel, an_ideology_once_fixed_leaves_only_its_own_button_and_opens_the_decisions) {
    politics_game a("politics");
    // The state before the press is checked too, so that the expectations below prove a change and
    // not a default.
    for (const char* b : {"Collectivism", "Democracy", "Monarchy"}) EXPECT_TRUE(a.widget(b).interactable()) << b;
    EXPECT_FALSE(a.widget("decisions").interactable());
    EXPECT_LT(a.widget("decisionsscroll").alpha(), 1.0f);

    a.press("Collectivism");
    a.game.frames(1);
    EXPECT_TRUE(a.widget("Collectivism").interactable());
    EXPECT_FALSE(a.widget("Democracy").interactable());
    EXPECT_FALSE(a.widget("Monarchy").interactable());
    EXPECT_EQ(a.widget("collectivismemblem").alpha(), 1.0f);
    EXPECT_LT(a.widget("democracyemblem").alpha(), 1.0f);
    EXPECT_LT(a.widget("monarchyemblem").alpha(), 1.0f);
    // The leading spaces belong to the text, which is compared exactly.
    EXPECT_EQ(a.widget("tenminwarning").text(), "               Tap scroll to open decisions");
    EXPECT_TRUE(a.widget("decisions").interactable());
    EXPECT_EQ(a.widget("decisionsscroll").alpha(), 1.0f);
}

TEST(politics_panel, says_how_long_is_left_to_choose) {
    struct warning_case {
        std::int32_t minute;
        const char* text;
    };
    politics_game a("politics");
    // The count is 10 less the minutes gone by: minute 1 leaves 9, and minute 9 leaves 1, with
    // "minute" in the singular. At minute 10 nothing is left to count and the text changes
    // altogether.
    for (const warning_case c : {warning_case{0, "Choose an ideology: 10 minutes left"},
                                 {1, "Choose an ideology: 9 minutes left"},
                                 {9, "Choose an ideology: 1 minute left"},
                                 {10, "Time is up: Democracy will be chosen for you"}}) {
        a.at_minute(start + c.minute);
        EXPECT_EQ(a.widget("tenminwarning").text(), c.text) << c.minute;
    }
    // Nobody has pressed a button, yet a minute after the time is up the panel shows the same text
    // as after a choice.
    a.at_minute(start + 11);
    EXPECT_EQ(a.widget("tenminwarning").text(), "               Tap scroll to open decisions");
}

TEST(politics_panel, before_the_clock_starts_the_whole_ten_minutes_are_left) {
    politics_game a("politics");
    // Zero stands here for a clock that has not started; the panel then names the whole period and
    // does not count down.
    a.store().setInt("lastepochminutes", 0);
    a.game.frames(1);
    EXPECT_EQ(a.widget("tenminwarning").text(), "Choose an ideology within the first 10 minutes");
}

TEST(politics_panel, the_reclaim_is_open_only_while_a_ring_is_lost_and_no_party_is_out) {
    struct reclaim_case {
        const char* wall;
        int reclaiming;
        bool open;
        const char* status;
    };
    politics_game a("politics");
    // The button needs both a lost ring and no party out. In the last row the status speaks of the
    // party although the outer wall stands, so a party out takes precedence over the state of the
    // wall.
    for (const reclaim_case c : {reclaim_case{"outer", 0, false, "The outer wall stands: nothing to reclaim"},
                                 {"middle", 0, true, "Send scouts to retake the fallen ring"},
                                 {"inner", 0, true, "Send scouts to retake the fallen ring"},
                                 {"middle", 1, false, "A party is out: 42 minutes left"},
                                 // A party whose ring was retaken by other means is still out.
                                 {"outer", 1, false, "A party is out: 42 minutes left"}}) {
        a.store().setString("wall", c.wall);
        a.store().setInt("reclaiming", c.reclaiming);
        // Written in each row, also where `reclaiming` is 0, so the open rows show that an end
        // time alone does not close the button.
        a.store().setInt("reclaimingtime", start + 42);
        a.game.frames(1);
        EXPECT_EQ(a.widget("wallreclaim").interactable(), c.open) << c.wall << " " << c.reclaiming;
        EXPECT_EQ(a.widget("reclaimstatus").text(), c.status) << c.wall << " " << c.reclaiming;
    }
}

TEST(politics_panel, shows_the_scouts_at_home) {
    politics_game a("politics");
    EXPECT_EQ(a.widget("scoutinglegion").text(), "Available: 100");
    a.store().setInt("scoutinglegion", 4321);
    a.game.frames(1);
    EXPECT_EQ(a.widget("scoutinglegion").text(), "Available: 4321");
}

TEST(politics_screen, is_reached_from_the_main_screen_and_leads_back_to_it) {
    politics_game a{std::string(screen_names::main)};
    // Opening the politics screen moves step 4 to 5, and going back moves 5 to 6.
    a.store().setInt("tutorialstep", 4);
    a.game.screen().call("menubuttonhandler.open", "politics");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), screen_names::politics);
    EXPECT_EQ(a.store().getInt("tutorialstep"), 5);

    a.press("back");
    a.game.frames(1);
    EXPECT_EQ(a.game.screen().name(), screen_names::main);
    EXPECT_EQ(a.store().getInt("tutorialstep"), 6);
}

TEST(politics_panel, says_why_a_press_would_wait_and_shows_the_party_out) {
    politics_game a("politics");
    a.game.frames(1);
    EXPECT_FALSE(a.text("conscriptionreason").empty());  // no ideology yet
    a.press("Monarchy");
    a.game.frames(1);
    EXPECT_EQ(a.text("conscriptionreason"), "");

    a.store().setString("wall", "middle");
    a.store().setInt("scoutinglegion", 1500);
    // 2000 is more than the 1500 at home, and the panel says so before any press. Exactly 1500 is
    // accepted, so the limit includes the whole legion.
    a.type("reclaimscoutinglegionamount", "2000");
    a.game.frames(1);
    EXPECT_EQ(a.text("reclaimstatus"), "Only 1500 scouts are at home");
    a.type("reclaimscoutinglegionamount", "1500");
    a.game.frames(1);
    EXPECT_EQ(a.text("reclaimstatus"), "Send scouts to retake the fallen ring");
    EXPECT_FALSE(a.widget("reclaimbar").visible());
    // A party of 1500 fails on a draw of 50, so no second draw for returning scouts has to be
    // queued.
    a.draws({50});
    a.press("wallreclaim");
    a.game.frames(1);
    // Fatal on failure, since the width ratio below says nothing about a bar that is not shown.
    ASSERT_TRUE(a.widget("reclaimbar").visible());
    a.at_minute(start + 30);  // of the hour
    // 30 of 60 minutes fill half the bar; the tolerance covers rounding in the layout.
    EXPECT_NEAR(a.widget("reclaimbarfill").frame().w / a.widget("reclaimbar").frame().w, 0.5f, 1e-4);
}

}  // namespace
}  // namespace durnhollow
