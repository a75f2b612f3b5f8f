/*
 * Follows groups of military police from the order on the police screen to their return home. An
 * order moves people from the store's militarypolice count to the count of one direction, sets
 * that direction's return minute and sends a notice. The return itself is made by the army
 * screen's tick, so a test of it has to open that screen before moving the clock. Other tests
 * cover refused orders, the reason shown while typing and the progress bar of a group on duty.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using testing::army_game;

// Makes no check of its own, so a test can send a bad order and look at what the game did with it.
void send_police(army_game& a, const std::string& direction, const std::string& amount) {
    a.choose("m_Dropdown", direction);
    a.type("policeamountbox", amount);
    a.press("sendpolice");
}

TEST(police_duty, a_group_leaves_home_for_six_hours_and_the_panel_shows_it) {
    army_game a("police");
    a.store().setInt("militarypolice", 3000);
    send_police(a, "North", "1000");
    EXPECT_EQ(a.store().getInt("militarypolice"), 2000);
    EXPECT_EQ(a.store().getInt("policenorth"), 1000);
    // The return is kept in game minutes, 360 for six hours, while the notice below counts in
    // seconds, 360 * 60 = 21600.
    EXPECT_EQ(a.store().getInt("policenorthreturn"), army_game::start + 360);
    EXPECT_EQ(a.toast_text(), "Military police sent on duty and will return in 6 hours");
    EXPECT_EQ(a.toast_seconds(), 3.0f);
    ASSERT_EQ(a.notifications().size(), 1U);
    const auto& [n, sent_at] = a.notifications().back();
    EXPECT_EQ(n.title, "Military police has returned");
    EXPECT_EQ(n.text, "Ready for your next order");
    EXPECT_EQ(n.small_icon, "small");
    EXPECT_EQ(n.large_icon, "large");
    EXPECT_EQ(n.channel_id, "channel_id");
    EXPECT_EQ(n.fire_time - sent_at, 360 * 60);

    // The panel's texts are read after a frame has run; the store has already changed with the
    // press.
    a.game.frames(1);
    EXPECT_EQ(a.widget("availablepolice").text(), "Available: 2000");
    EXPECT_EQ(a.widget("policenorth").text(), "1000");
    EXPECT_EQ(a.widget("policeeast").text(), "0");
}

TEST(police_duty, sending_everyone_at_home_is_accepted) {
    army_game a("police");
    send_police(a, "West", "1000");  // a new game has 1000 at home
    EXPECT_EQ(a.store().getInt("militarypolice"), 0);
    EXPECT_EQ(a.store().getInt("policewest"), 1000);
}

TEST(police_duty, a_second_order_joins_the_group_and_moves_its_return) {
    army_game a("police");
    send_police(a, "North", "500");
    // The press takes the current minute from the store, so writing it there is enough to place
    // the second order two hours later.
    a.store().setInt("epochminutes", army_game::start + 120);
    send_police(a, "North", "300");
    EXPECT_EQ(a.store().getInt("policenorth"), 800);
    // 120 + 360: the whole group of 800 now waits for the later return, including the 500 sent
    // first.
    EXPECT_EQ(a.store().getInt("policenorthreturn"), army_game::start + 480);
    // Each order has its own notice, six hours after it.
    ASSERT_EQ(a.notifications().size(), 2U);
    EXPECT_EQ(a.notifications()[0].notification.fire_time - a.notifications()[0].sent_at, 360 * 60);
}

TEST(police_duty, orders_that_cannot_be_carried_out_change_nothing) {
    struct refusal {
        const char* why;
        const char* amount;
    };
    // A new game has 1000 at home, so 1001 is the smallest order that is too large. "12 police"
    // must not be read as 12, and 4294967296 is 2 to the power 32, one more than 32 bits can hold.
    for (const refusal r : {refusal{"more than at home", "1001"},
                            {"nobody", "0"},
                            {"fewer than nobody", "-200"},
                            {"empty", ""},
                            {"junk", "12 police"},
                            {"beyond 32 bits", "4294967296"}}) {
        army_game a("police");
        send_police(a, "South", r.amount);
        EXPECT_EQ(a.store().getInt("militarypolice"), 1000) << r.why;
        EXPECT_EQ(a.store().getInt("policesouth"), 0) << r.why;
        EXPECT_EQ(a.toast_text(), "") << r.why;
        EXPECT_TRUE(a.notifications().empty()) << r.why;
    }
}

TEST(police_duty, a_direction_outside_the_four_takes_nobody_from_home) {
    army_game a("police");
    // The real list has no such entry, so the options are replaced to let the press deliver a
    // direction the game does not know.
    a.widget("m_Dropdown").set_options({"North", "Harbour"});
    a.widget("m_Dropdown").select(1);
    a.type("policeamountbox", "100");
    a.press("sendpolice");
    EXPECT_EQ(a.store().getInt("militarypolice"), 1000);
    EXPECT_EQ(a.toast_text(), "");
}

TEST(police_duty, groups_come_home_each_at_its_own_minute) {
    army_game a("police");
    send_police(a, "North", "100");
    a.store().setInt("epochminutes", army_game::start + 60);
    send_police(a, "East", "200");
    // The police screen runs no clock: the army screen's tick brings them home.
    a.open("army");
    // One minute early both groups are still away: 1000 - 100 - 200 leaves 700.
    a.at_minute(army_game::start + 359);
    EXPECT_EQ(a.store().getInt("militarypolice"), 700);
    // The return minute itself counts as home. East left an hour later and stays out until minute
    // 420.
    a.at_minute(army_game::start + 360);
    EXPECT_EQ(a.store().getInt("militarypolice"), 800);
    EXPECT_EQ(a.store().getInt("policenorth"), 0);
    EXPECT_EQ(a.store().getInt("policeeast"), 200);
    a.at_minute(army_game::start + 420);
    EXPECT_EQ(a.store().getInt("militarypolice"), 1000);
    EXPECT_EQ(a.store().getInt("policeeast"), 0);
    EXPECT_EQ(a.widget("militarypoliceavailable").text(), "Available:\n1000");
}

TEST(police_duty, the_direction_dropdown_offers_the_four_directions) {
    army_game a("police");
    EXPECT_EQ(a.widget("m_Dropdown").options(), (std::vector<std::string>{"North", "East", "South", "West"}));
}

TEST(police_duty, more_police_typed_than_at_home_says_so_before_the_press) {
    army_game a("police");
    a.store().setInt("militarypolice", 1000);
    a.type("policeamountbox", "1001");
    // Only a frame runs and no button is pressed, so the reason comes from the typed amount alone.
    a.game.frames(1);
    EXPECT_EQ(a.text("policereason"), "Only 1000 police are at home");
    // Exactly everyone at home is allowed, so the reason goes away again.
    a.type("policeamountbox", "1000");
    a.game.frames(1);
    EXPECT_EQ(a.text("policereason"), "");
}

TEST(police_duty, a_group_bar_is_timed_from_the_last_order_and_kept_across_a_restart) {
    army_game a("police");
    a.store().setInt("militarypolice", 3000);
    // The filled part of the bar, from 0 to 1. The widgets are looked up on each call, so it still
    // works after the restart and reopening below.
    const auto share = [&] { return a.widget("northdutybarfill").frame().w / a.widget("northdutybar").frame().w; };
    send_police(a, "North", "500");
    a.game.frames(1);
    ASSERT_TRUE(a.widget("northdutybar").visible());
    EXPECT_FALSE(a.widget("eastdutybar").visible());
    // 120 of 360 minutes have passed, a third of the way.
    a.at_minute(army_game::start + 120);
    EXPECT_NEAR(share(), 1.0f / 3.0f, 1e-4);
    // The group joined returns 360 minutes after the second order: its bar
    // starts again from there.
    send_police(a, "North", "300");
    a.game.frames(1);
    EXPECT_FLOAT_EQ(share(), 0.0f);
    // Counted from the second order at minute 120, 90 of 360 minutes are a quarter. Counted from
    // the first order to the new return it would be 210 of 480, about 0.44.
    a.at_minute(army_game::start + 210);
    EXPECT_NEAR(share(), 0.25f, 1e-4);
    // The start is the game's own, saved with the frame.
    a.game.restart();
    a.open("police");
    // 180 of 360 minutes since the second order, so the bar's start survived the restart.
    a.at_minute(army_game::start + 300);
    EXPECT_NEAR(share(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace durnhollow
