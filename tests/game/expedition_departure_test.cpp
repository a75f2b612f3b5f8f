/*
 * Checks sending scouts out and getting them back, through the army_game fixture. Where a fate is
 * to be decided, a test first queues the random draws, then sends an expedition with amount and
 * distance as typed text, and reads the stores, the toast and the notifications. The outcome is
 * settled and its notification queued at departure. The return minute is the start plus ten per
 * km, and moving the clock there brings survivors and finds home. Draws must therefore be queued
 * before the send that uses them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using testing::army_game;

TEST(expedition_departure, is_announced_first_with_st_then_with_th_and_takes_the_scouts) {
    army_game a;
    a.draws({3});  // lost: no more draws
    a.send_scouts("North", "30", "5");
    EXPECT_EQ(a.toast_text(), "1st scouting expedition has departed North!\nReturn expected in 0 hours");
    EXPECT_EQ(a.toast_seconds(), 9.0f);
    // The fixture starts with 100 scouts at home, and the 30 sent leave the store at once: 100 -
    // 30 = 70.
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 70);
    EXPECT_EQ(a.store().getInt("expedition"), 1);
    EXPECT_EQ(a.store().getInt("expedition1"), 1);
    // 5 km at 10 minutes per km is 50 minutes, which the toast rounds down to 0 hours; the 590
    // minutes of the next trip likewise show as 9.
    EXPECT_EQ(a.store().getInt("expedition1return"), army_game::start + 50);

    a.draws({3});
    a.send_scouts("East", "30", "59");
    EXPECT_EQ(a.toast_text(), "2th scouting expedition has departed East!\nReturn expected in 9 hours");
    EXPECT_EQ(a.store().getInt("expedition2"), 1);
    EXPECT_EQ(a.store().getInt("expedition2return"), army_game::start + 590);
    // The notice of the loss exists already although the clock has not moved, since the fate was
    // drawn at departure.
    EXPECT_EQ(a.notifications().back().notification.title, "2th expedition has completely perished");
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 40);
}

TEST(expedition_departure, orders_that_cannot_be_sent_change_nothing) {
    struct refusal {
        const char* why;
        std::int32_t at_home;
        const char* amount;
        const char* distance;
    };
    // The last two rows overflow at different steps. 214748365 x 10 is 2147483650, past 2147483647
    // on its own; 211848365 x 10 still fits, but adding the start minute 29000000 gives the same
    // 2147483650. The junk distance ends in a letter O, so a reader that stopped after the 8 would
    // send the scouts.
    for (const refusal r : {refusal{"more scouts than at home", 100, "101", "80"},
                            {"nobody at home", 0, "0", "80"},
                            {"no scouts sent", 100, "0", "80"},
                            {"fewer than no scouts", 100, "-5", "80"},
                            {"no distance", 100, "10", "0"},
                            {"a negative distance", 100, "10", "-3"},
                            {"an empty amount", 100, "", "80"},
                            {"an empty distance", 100, "10", ""},
                            {"junk amount", 100, "ten", "80"},
                            {"junk distance", 100, "10", "8O"},
                            {"a sign alone", 100, "+", "80"},
                            {"an amount beyond 32 bits", 100, "99999999999", "80"},
                            {"an absence beyond 32-bit minutes", 100, "10", "214748365"},
                            {"a return minute beyond 32 bits", 100, "10", "211848365"}}) {
        army_game a;
        a.store().setInt("scoutinglegion", r.at_home);
        a.send_scouts("North", r.amount, r.distance);
        EXPECT_EQ(a.store().getInt("scoutinglegion"), r.at_home) << r.why;
        EXPECT_EQ(a.store().getInt("expedition"), 0) << r.why;
        EXPECT_EQ(a.store().getInt("expedition1"), 0) << r.why;
        // A refusal here is silent, unlike the one for full slots, which tells the player to wait.
        EXPECT_EQ(a.toast_text(), "") << r.why;
        EXPECT_TRUE(a.notifications().empty()) << r.why;
    }
}

TEST(expedition_departure, the_longest_absence_that_still_fits_is_accepted) {
    army_game a;
    a.draws({3});
    // 29000000 + 211848364 x 10 is 2147483640, the last minute a store can hold is 2147483647.
    a.send_scouts("West", " +10 ", "211848364");
    EXPECT_EQ(a.store().getInt("expedition1return"), 2147483640);
    // The amount typed as " +10 " counts as 10, so blanks around it and a plus sign are accepted:
    // 100 - 10 = 90.
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 90);
}

TEST(expedition_departure, with_all_three_slots_out_the_player_is_told_to_wait) {
    army_game a;
    for (int i = 0; i < 3; ++i) {
        a.draws({3});
        a.send_scouts("North", "10", "80");
    }
    // Stops here if the third slot is not out, since the next order would then be a normal
    // departure.
    ASSERT_EQ(a.store().getInt("expedition3"), 1);
    const std::size_t sent = a.notifications().size();
    a.send_scouts("South", "10", "80");
    EXPECT_EQ(a.toast_text(), "Too many expeditions, wait for previous ones te return");
    EXPECT_EQ(a.toast_seconds(), 3.0f);
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 70);
    EXPECT_EQ(a.store().getInt("expedition"), 3);
    EXPECT_EQ(a.notifications().size(), sent);
    // Starting from false makes the check fail also when no source is called armybutton.
    bool paused = false;
    for (const auto& source : a.game.world.audio.sources()) {
        if (source.name == "armybutton") paused = source.state == platform::sound_state::paused;
    }
    EXPECT_TRUE(paused);
}

TEST(expedition_departure, returns_after_its_minute_with_survivors_and_finds_and_shows_its_report) {
    army_game a;
    a.draws({4, 6, 40});  // gunpowder, 40 of 100 come back
    a.send_scouts("North", "100", "50");
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 0);

    // 50 km take 500 minutes, so minute 499 must still change nothing; the gunpowder drawn at
    // departure reaches the store on return.
    a.at_minute(army_game::start + 499);
    EXPECT_EQ(a.store().getInt("expedition1"), 1);
    EXPECT_EQ(a.store().getInt("gunpowder"), 0);
    a.at_minute(army_game::start + 500);
    EXPECT_EQ(a.store().getInt("expedition1"), 0);
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 40);
    EXPECT_EQ(a.store().getInt("gunpowder"), 1);

    // Reports and notices all say "th"; only the departure says "st".
    a.open("expeditions");
    EXPECT_EQ(a.widget("expedition1report").text(),
              "1th expedition has returned, gunpowder discovered! 40 scouts survived\nNorth, 50 km");
}

TEST(expedition_departure, two_food_crates_found_before_either_returns_pay_once) {
    army_game a;
    // Keeps the North trips clear of the Titans, which win over a food crate in the direction of
    // the wave.
    a.store().setString("titanlocation", "South");
    const std::int32_t food = a.store().getInt("food");
    for (const char* distance : {"10", "20"}) {
        a.draws({4, 4, 1, 70, 5});
        a.send_scouts("North", "20", distance);
    }
    // The store works as a flag and not as a count: the second find leaves it at 1, and the first
    // return clears it, so the second has nothing to pay.
    ASSERT_EQ(a.store().getInt("foodcrate"), 1);
    a.at_minute(army_game::start + 100);
    EXPECT_EQ(a.store().getInt("foodcrate"), 0);
    const std::int32_t after_first = a.store().getInt("food");
    a.at_minute(army_game::start + 200);
    EXPECT_EQ(a.store().getInt("expedition2"), 0);
    // Of 100 scouts 40 left and 5 came back from each trip: 100 - 40 + 10 = 70.
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 70);
    // Production runs as the clock moves; the crate's 5000 came only once.
    EXPECT_GE(after_first - food, 5000);
    EXPECT_LT(a.store().getInt("food") - after_first, 5000);
}

}  // namespace
}  // namespace durnhollow
