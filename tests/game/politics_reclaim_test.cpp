/*
 * Sends scouts from the politics screen to retake a fallen ring and checks both halves of the
 * process: what is settled as the party leaves, and what the tick applies 60 minutes later. Chance
 * comes from draws queued before the party is sent: the first decides success, and only a success
 * takes a second one, the number of scouts who return. Both results wait in the store, in
 * `reclaimresult` and `reclaimreturn`, until the hour is over. `fallen_city` sets up the lost ring
 * and offers two ways to send a party, by the button or by calling its handler directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using politics_game = testing::army_game;
constexpr std::int32_t start = politics_game::start;

// A city whose outer ring has fallen, with scouts at home, on the politics screen.
struct fallen_city : politics_game {
    // The store is written before the frame, so the panel already knows of the lost ring when a
    // test first presses the button.
    explicit fallen_city(std::int32_t scouts = 6000, const char* wall = "middle") : politics_game("politics") {
        store().setString("wall", wall);
        store().setInt("scoutinglegion", scouts);
        game.frames(1);
    }
    // The amount has to be in the field before the press, because the handler receives no amount
    // of its own.
    void reclaim(const std::string& amount) {
        type("reclaimscoutinglegionamount", amount);
        press("wallreclaim");
    }
    // Calls the handler whatever the state of the button, which shows that the handler itself
    // refuses a party and does not rely on the panel.
    void reclaim_past_the_panel(const std::string& amount) {
        type("reclaimscoutinglegionamount", amount);
        game.screen().call("politicsbuttonhandler.wallreclaim", "");
    }
};

// One party, its outcome decided by the scripted draw r and, on success, by
// the draw of the scouts who come back.
struct outcome_case {
    const char* name;
    std::int32_t sent;
    std::int32_t r;
    bool success;
    std::int32_t returned = 0;  // drawn only on success
    int engineers = 0;
    std::int32_t at_home = 6000;
};

// A draw succeeds up to and including the party's chance, which depends on whole thousands: 20
// from 1000, 30 from 2000, 40 from 3000, 60 from 4000 and 80 from 5000. So 1999 scouts still have
// 20. Engineers add 20 in the rows below 5000, as in 40 + 20 = 60 for 3999, and nothing at 5000.
// Under 1000 even a draw of 1 fails. The scouts who return are fewer than half of those sent in
// each row.
const outcome_case outcome_cases[] = {
    {"a_party_under_1000_never_succeeds", 999, 1, false},
    {"1000_succeed_at_20", 1000, 20, true, 499},
    {"1000_fail_at_21", 1000, 21, false},
    {"1999_keep_the_odds_of_1000", 1999, 20, true, 1},
    {"engineers_lift_1000_to_40", 1000, 40, true, 250, 1},
    {"engineers_stop_1000_at_41", 1000, 41, false, 0, 1},
    {"2000_succeed_at_30", 2000, 30, true, 999},
    {"2999_fail_at_31", 2999, 31, false},
    {"3000_succeed_at_40", 3000, 40, true, 1499},
    {"engineers_lift_3999_to_60", 3999, 60, true, 700, 1},
    {"4000_succeed_at_60", 4000, 60, true, 1999},
    {"4999_fail_at_61", 4999, 61, false},
    {"engineers_lift_4000_to_80", 4000, 80, true, 1, 1},
    {"5000_succeed_at_80", 5000, 80, true, 2499},
    {"engineers_make_no_difference_from_5000", 5000, 81, false, 0, 1},
    {"20000_still_stop_at_80", 20000, 81, false, 0, 0, 20000},
    {"everyone_at_home_may_go", 2000, 30, true, 10, 0, 2000},
};

class politics_reclaim_outcomes : public ::testing::TestWithParam<outcome_case> {};

TEST_P(politics_reclaim_outcomes, decided_as_the_party_leaves_with_its_notice) {
    const outcome_case& c = GetParam();
    fallen_city a(c.at_home);
    a.store().setInt("fieldengineers", c.engineers);
    a.store().setInt("reclaimreturn", 777);  // a failure leaves the last value
    // The order of the queue matters: first the draw for the outcome, then the one for the scouts
    // who return.
    a.draws({c.r});
    if (c.success) a.draws({c.returned});

    a.reclaim(std::to_string(c.sent));

    // An empty queue shows that a success took both draws and a failure its single one.
    EXPECT_EQ(a.game.world.random.queued(), 0U) << "draws left over";
    statestore& s = a.store();
    // The whole party leaves at once, even when it will succeed: 1000 sent from 6000 leave 5000.
    // Those who return are added by the tick.
    EXPECT_EQ(s.getInt("scoutinglegion"), c.at_home - c.sent);
    EXPECT_EQ(s.getInt("reclaiming"), 1);
    EXPECT_EQ(s.getInt("reclaimingtime"), start + 60);
    EXPECT_EQ(s.getInt("reclaimresult"), c.success ? 1 : 0);
    EXPECT_EQ(s.getInt("reclaimreturn"), c.success ? c.returned : 777);
    ASSERT_EQ(a.notifications().size(), 1U);
    const auto& [n, sent_at] = a.notifications().back();
    // The notice is written at departure but already tells the outcome, which is possible because
    // the draw has been made.
    EXPECT_EQ(n.title, c.success ? "Wall reclaimed sucessfully" : "Wall reclaim failed");
    EXPECT_EQ(n.text, c.success ? "Wall has been reclaimed!" : "Wall reclaim attempt failed");
    EXPECT_EQ(n.small_icon, "small");
    EXPECT_EQ(n.large_icon, "large");
    EXPECT_EQ(n.channel_id, "channel_id");
    // Notices are timed in seconds while the store counts minutes, so 60 minutes become 3600.
    EXPECT_EQ(n.fire_time - sent_at, 60 * 60);
    EXPECT_EQ(a.toast_text(), "the scouting legion will now attempt a wall reclaim!");
    EXPECT_EQ(a.toast_seconds(), 7.0f);
}

// The case's name becomes part of the test's name; GoogleTest wants these unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(politics, politics_reclaim_outcomes, ::testing::ValuesIn(outcome_cases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(politics_reclaim, the_tick_applies_the_outcome_an_hour_later) {
    struct return_case {
        const char* wall;
        bool success;
        const char* wall_after;
    };
    for (const return_case c :
         {return_case{"inner", true, "middle"}, {"middle", true, "outer"}, {"middle", false, "middle"}}) {
        fallen_city a(3000, c.wall);
        // A value other than 30, so that a success is seen to set it and a failure to leave it
        // alone.
        a.store().setInt("wallnorth", 4);
        // 3000 scouts succeed up to 40, so 1 is a success and 99 a failure.
        a.draws({c.success ? 1 : 99});
        if (c.success) a.draws({400});
        // Everyone goes, so the count at home afterwards is exactly the number who returned.
        a.reclaim("3000");

        // The end is inclusive: nothing happens at minute 59, and the party is back at minute 60.
        a.at_minute(start + 59);
        EXPECT_EQ(a.store().getInt("reclaiming"), 1) << c.wall;
        a.at_minute(start + 60);
        EXPECT_EQ(a.store().getInt("reclaiming"), 0) << c.wall;
        // The stored result is used up by the tick, after a success as well.
        EXPECT_EQ(a.store().getInt("reclaimresult"), 0);
        EXPECT_EQ(a.store().getString("wall"), c.wall_after);
        EXPECT_EQ(a.store().getInt("wallnorth"), c.success ? 30 : 4);
        // The scouts who do not come back are lost.
        EXPECT_EQ(a.store().getInt("scoutinglegion"), c.success ? 400 : 0);
    }
}

// A second party while one is out would replace the first one's outcome and
// lose its scouts: it is refused, and the button stays off until the first
// is back.
TEST(politics_reclaim, a_second_party_while_one_is_out_is_refused) {
    fallen_city a(5000);
    a.draws({1, 900});
    a.reclaim("2000");
    a.game.run(8);  // the toast has gone
    a.game.frames(1);
    EXPECT_FALSE(a.widget("wallreclaim").interactable());

    // This draw would make a party of 3000 fail, so accepting it would turn the stored
    // `reclaimresult` from 1 to 0.
    a.draws({99});
    a.reclaim_past_the_panel("3000");
    // 5000 less 2000 leaves just the 3000 asked for, so the refusal cannot come from a lack of
    // scouts.
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 3000);
    EXPECT_EQ(a.store().getInt("reclaimresult"), 1);
    EXPECT_EQ(a.store().getInt("reclaimreturn"), 900);
    EXPECT_EQ(a.store().getInt("reclaimingtime"), start + 60);
    EXPECT_EQ(a.notifications().size(), 1U);
    EXPECT_EQ(a.toast_text(), "");

    a.at_minute(start + 60);
    EXPECT_EQ(a.store().getString("wall"), "outer");
    // The 3000 who stayed and the 900 who return.
    EXPECT_EQ(a.store().getInt("scoutinglegion"), 3900);
    // Back home, the legion may go again once a ring falls again.
    a.store().setString("wall", "inner");
    a.game.frames(1);
    EXPECT_TRUE(a.widget("wallreclaim").interactable());
}

TEST(politics_reclaim, a_party_that_cannot_leave_changes_nothing) {
    struct refusal {
        const char* why;
        const char* wall;
        const char* amount;
    };
    // The amount must be a whole number from 1 to the 6000 at home, with nothing after it.
    // 4294967296 is 2 to the power 32, which would become 0 if it were cut to 32 bits.
    for (const refusal r : {refusal{"the outer ring stands", "outer", "1000"},
                            {"nobody", "middle", "0"},
                            {"fewer than nobody", "inner", "-10"},
                            {"more than at home", "middle", "6001"},
                            {"empty", "middle", ""},
                            {"junk", "middle", "1000 scouts"},
                            {"beyond 32 bits", "middle", "4294967296"}}) {
        fallen_city a(6000, r.wall);
        // The direct call is needed because the button is off while the outer ring stands.
        a.reclaim_past_the_panel(r.amount);
        EXPECT_EQ(a.store().getInt("scoutinglegion"), 6000) << r.why;
        EXPECT_EQ(a.store().getInt("reclaiming"), 0) << r.why;
        EXPECT_EQ(a.store().getInt("reclaimingtime"), 0) << r.why;
        EXPECT_EQ(a.toast_text(), "") << r.why;
        EXPECT_TRUE(a.notifications().empty()) << r.why;
    }
}

}  // namespace
}  // namespace durnhollow
