/*
 * Checks how an order moves stationary guards between the reserve and a wall, by reading the store
 * and the toast afterwards. The order tests put counts into the store of a fresh game, then send
 * the order through the army screen's form. Guards going out enter the wall's move and arrival
 * lists and land as the clock advances; guards coming back skip the lists.
 */
#include <gtest/gtest.h>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using testing::army_game;

TEST(army_guards, a_wall_that_needs_guards_takes_them_from_the_reserve_and_they_walk) {
    army_game a;
    a.store().setInt("stationaryguard", 500);
    a.store().setInt("stationaryguardnorth", 200);
    // The amount is the wall's target, not the number to send: 600 less the 200 standing there is
    // 400, which leaves 100 of the 500 in reserve.
    a.order_guards("North Wall", "600");
    EXPECT_EQ(a.store().getInt("stationaryguard"), 100);
    EXPECT_EQ(a.store().getInt("stationaryguardnorth"), 200);
    EXPECT_EQ(a.store().getString("northmove"), "400");
    EXPECT_EQ(a.store().getString("northmovetime"), std::to_string(army_game::start + 60));
    EXPECT_EQ(a.toast_text(), "guards en route and will arrive in 60 minutes");
    EXPECT_EQ(a.toast_seconds(), 3.0f);

    // A second group joins the lists in order, oldest first.
    a.store().setInt("stationaryguard", 250);
    // Guards still walking do not count towards the target, so the need is 450 less 200. That is
    // 250, exactly the reserve, and an order may empty it.
    a.order_guards("North Wall", "450");
    EXPECT_EQ(a.store().getString("northmove"), "400,250");
    EXPECT_EQ(a.store().getString("northmovetime"),
              std::to_string(army_game::start + 60) + "," + std::to_string(army_game::start + 60));
    EXPECT_EQ(a.store().getInt("stationaryguard"), 0);
}

TEST(army_guards, travel_time_is_shortened_by_the_gas_cylinder_research) {
    struct travel_case {
        int gascylinders;
        int gascylinders2;
        int minutes;
    };
    // Both pieces of research together give 48, the same as the second alone, so the savings do
    // not add up. The first row spells its type because the list takes its element type from
    // there.
    for (const travel_case c : {travel_case{0, 0, 60}, {1, 0, 54}, {0, 1, 48}, {1, 1, 48}}) {
        army_game a;
        a.store().setInt("gascylinders", c.gascylinders);
        a.store().setInt("gascylinders2", c.gascylinders2);
        a.store().setInt("stationaryguard", 500);
        a.order_guards("West Wall", "350");  // 250 stand there
        EXPECT_EQ(a.store().getString("westmovetime"), std::to_string(army_game::start + c.minutes));
        EXPECT_EQ(a.toast_text(), "guards en route and will arrive in " + std::to_string(c.minutes) + " minutes");
    }
}

TEST(army_guards, a_wall_that_gives_guards_up_returns_them_at_once_without_a_word) {
    // From 200 guards, a target of 50 returns 150 and a target of 0 returns all 200.
    for (const auto& [amount, wall_after, reserve_after] : {std::tuple{"50", 50, 150}, {"0", 0, 200}}) {
        army_game a;
        a.store().setInt("stationaryguard", 0);
        a.store().setInt("stationaryguardeast", 200);
        a.order_guards("East Wall", amount);
        EXPECT_EQ(a.store().getInt("stationaryguardeast"), wall_after) << amount;
        EXPECT_EQ(a.store().getInt("stationaryguard"), reserve_after) << amount;
        EXPECT_EQ(a.store().getString("eastmove"), "");
        EXPECT_EQ(a.toast_text(), "");
    }
}

TEST(army_guards, walking_guards_reach_the_wall_after_their_minute) {
    army_game a;
    a.store().setInt("stationaryguard", 300);
    a.store().setInt("stationaryguardsouth", 0);
    a.order_guards("South Wall", "300");
    // The stored arrival minute is start + 60, and the group is still on the road in that minute.
    // It lands once the clock has passed it.
    a.at_minute(army_game::start + 60);
    EXPECT_EQ(a.store().getInt("stationaryguardsouth"), 0);
    a.at_minute(army_game::start + 61);
    EXPECT_EQ(a.store().getInt("stationaryguardsouth"), 300);
    EXPECT_EQ(a.store().getString("southmove"), "");
    EXPECT_EQ(a.widget("guardssouth").text(), "300");
}

TEST(army_guards, an_order_repeated_before_the_first_group_arrives_sends_the_difference_again) {
    army_game a;
    a.store().setInt("stationaryguard", 1000);
    a.store().setInt("stationaryguardnorth", 0);
    a.order_guards("North Wall", "400");
    // The wall still counts 0 while the first 400 walk, so the need comes out as 400 once more and
    // 1000 - 400 - 400 leaves 200.
    a.order_guards("North Wall", "400");
    EXPECT_EQ(a.store().getString("northmove"), "400,400");
    EXPECT_EQ(a.store().getInt("stationaryguard"), 200);
}

TEST(army_guards, orders_that_cannot_be_carried_out_change_nothing) {
    struct refusal {
        const char* why;
        const char* wall;
        const char* amount;
    };
    // The north wall has 200, the reserve 399.
    for (const refusal r : {refusal{"reserve short of the need", "North Wall", "600"},
                            {"same as the wall has", "North Wall", "200"},
                            {"negative", "North Wall", "-1"},
                            {"empty", "North Wall", ""},
                            {"not a number", "North Wall", "12a"},
                            {"decimal point", "North Wall", "1.5"},
                            {"beyond 32 bits", "North Wall", "2147483648"}}) {
        // A fresh game keeps one row's change out of the next. 600 needs 400 guards, one more than
        // the reserve holds, and 2147483648 is one above the largest signed 32-bit value.
        army_game a;
        a.store().setInt("stationaryguard", 399);
        a.store().setInt("stationaryguardnorth", 200);
        a.order_guards(r.wall, r.amount);
        EXPECT_EQ(a.store().getInt("stationaryguard"), 399) << r.why;
        EXPECT_EQ(a.store().getInt("stationaryguardnorth"), 200) << r.why;
        EXPECT_EQ(a.store().getString("northmove"), "") << r.why;
        EXPECT_EQ(a.toast_text(), "") << r.why;
    }
}

TEST(army_guards, the_amount_may_carry_a_sign_and_spaces) {
    army_game a;
    a.store().setInt("stationaryguard", 500);
    a.store().setInt("stationaryguardnorth", 0);
    a.order_guards("North Wall", " +300 ");
    EXPECT_EQ(a.store().getString("northmove"), "300");
    EXPECT_EQ(a.store().getInt("stationaryguard"), 200);
}

TEST(army_guards, a_wall_option_outside_the_table_changes_nothing) {
    army_game a;
    a.store().setInt("stationaryguard", 500);
    a.widget("guard_Dropdown").set_options({"North Wall", "Moat"});
    // Walls start with 250 guards, so an order for 100 that fell back to a real wall would return
    // 150 and show up as a reserve of 650.
    a.widget("guard_Dropdown").select(1);
    a.type("stationaryguardamount", "100");
    a.press("reinforce");
    EXPECT_EQ(a.store().getInt("stationaryguard"), 500);
    EXPECT_EQ(a.toast_text(), "");
}

TEST(army_guards, other_action_names_do_nothing) {
    army_game a;
    a.store().setInt("stationaryguard", 500);
    a.store().setInt("stationaryguardnorth", 0);
    a.choose("guard_Dropdown", "North Wall");
    a.type("stationaryguardamount", "100");
    for (const char* text : {"", "Moveguards", "moveguards ", "train"}) {
        // The call reports true even for a name it does nothing with, so only the reserve tells
        // whether an order ran. Case and a trailing space count in the match.
        EXPECT_TRUE(a.game.screen().call("armybuttonhandler.command", text));
    }
    EXPECT_EQ(a.store().getInt("stationaryguard"), 500);
    // The exact name sends 100 guards from the same form, which shows that the names alone stopped
    // the calls above.
    EXPECT_TRUE(a.game.screen().call("armybuttonhandler.command", "moveguards"));
    EXPECT_EQ(a.store().getInt("stationaryguard"), 400);
}

TEST(army_guards, the_wall_dropdowns_offer_the_four_walls_and_the_direction_dropdown_the_four_directions) {
    army_game a;
    const std::vector<std::string> walls = {"North Wall", "East Wall", "South Wall", "West Wall"};
    EXPECT_EQ(a.widget("guard_Dropdown").options(), walls);
    EXPECT_EQ(a.widget("walldropdown").options(), walls);
    EXPECT_EQ(a.widget("m_Dropdown").options(), (std::vector<std::string>{"North", "East", "South", "West"}));
}

}  // namespace
}  // namespace durnhollow
