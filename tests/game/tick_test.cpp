/*
 * Checks the tick one pass at a time against exact figures: a test sets keys in the store of a new
 * game, calls at() with a minute and compares what the pass left in the store, the log or the
 * counting view. A pass covers the span from lastepochminutes to the given minute, completes what
 * fell due, produces for the whole span and stamps the new minute. Calls to at() on one fixture
 * therefore build on each other, and their order matters. The figures rest on 5000 food and 5000
 * wood at the start and 10 of each a minute at level 1 on the outer ring.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "tests/game/tick_fixture.h"

namespace durnhollow {
namespace {

using testing::tick_fixture;
constexpr std::int32_t T = tick_fixture::start;

// Zero in both keys stands for a clock that has not started, and a pass at minute 0 leaves it so.
TEST(tick, the_clock_starts_on_the_first_pass_with_a_fetched_minute) {
    tick_fixture f;
    f.store.setInt("lastepochminutes", 0);
    f.store.setInt("startepoch", 0);
    f.at(0);
    EXPECT_EQ(f.store.getInt("lastepochminutes"), 0);
    f.at(T + 5);
    EXPECT_EQ(f.store.getInt("startepoch"), T + 5);
    EXPECT_EQ(f.store.getInt("lastepochminutes"), T + 5);
    // The first real minute only sets the clock. If it were taken as a span from 0, some 29
    // million minutes would be paid at once.
    EXPECT_EQ(f.store.getInt("food"), 5000);
    EXPECT_EQ(f.view.date, T + 5);
}

TEST(tick, three_passes_in_one_minute_produce_once) {
    tick_fixture f;
    f.at(T + 1);
    // Empties the log, so that the two lines counted below come from the repeated passes alone.
    f.world.log.take();
    f.at(T + 1);
    f.at(T + 1);
    EXPECT_EQ(f.store.getInt("food"), 5010);
    ASSERT_EQ(f.world.log.lines().size(), 2U);
    EXPECT_EQ(f.world.log.lines()[0].text, "no time has passed");
    // The figure of the pass that produced stays: passes without time do not reset it to 0.
    EXPECT_EQ(f.store.getString("foodeffective"), "10");
}

// The pass at T + 9 must not stamp its minute. If it did, the pass at T + 11 would pay for two
// minutes and food would be 5120, with one minute paid twice.
TEST(tick, a_clock_that_goes_back_changes_nothing_until_it_passes_the_last_minute_again) {
    tick_fixture f;
    f.at(T + 10);
    f.at(T + 9);
    EXPECT_EQ(f.world.log.lines().back().text, "something weird is going on");
    EXPECT_EQ(f.store.getInt("lastepochminutes"), T + 10);
    EXPECT_EQ(f.store.getInt("food"), 5100);
    f.at(T + 11);
    EXPECT_EQ(f.store.getInt("food"), 5110);
}

// Gives each kind of work an end inside, at or just after the span. An end equal to the pass's
// minute is due, as with the guards at T + 120; one at T + 121 waits.
TEST(tick, after_two_hours_away_one_pass_completes_everything_due_in_the_span) {
    tick_fixture f;
    auto& s = f.store;
    s.setInt("farmsinupgrade", 1);
    s.setInt("farmsinupgradetime", T + 60);
    s.setInt("campsinupgrade", 1);
    s.setInt("campsinupgradetime", T + 121);  // one minute too late
    s.setInt("stationaryguardtraining", 1);
    s.setInt("stationaryguardtrainingtime", T + 120);  // exactly now
    s.setInt("expedition2", 1);
    s.setInt("expedition2return", T + 30);
    s.setInt("expedition2survivers", 40);
    s.setInt("expedition2prisms", 1);
    s.setInt("expedition2gunpowder", 1);
    s.setInt("scoutcrate", 2);
    s.setInt("scoutinglegion", 60);
    s.setInt("cavalryresearch", 1);
    s.setInt("cavalryresearchtime", T + 100);
    s.setInt("policeeast", 500);
    s.setInt("policeeastreturn", T + 90);
    f.at(T + 120);
    EXPECT_EQ(s.getInt("foodfarms"), 2);
    EXPECT_EQ(s.getInt("farmsinupgrade"), 0);
    EXPECT_EQ(s.getInt("timbercamps"), 1);
    EXPECT_EQ(s.getInt("stationaryguard"), 1000);
    EXPECT_EQ(s.getInt("expedition2"), 0);
    // The 60 scouts at home and the 40 survivors.
    EXPECT_EQ(s.getInt("scoutinglegion"), 100);
    EXPECT_EQ(s.getInt("prism"), 20);
    EXPECT_EQ(s.getInt("gunpowder"), 1);
    EXPECT_EQ(s.getInt("scoutcrate"), 3);
    EXPECT_EQ(s.getInt("cavalry"), 1);
    EXPECT_EQ(s.getInt("cavalryresearch"), 1);
    EXPECT_EQ(s.getInt("militarypolice"), 1500);
    EXPECT_EQ(s.getInt("policeeast"), 0);
    // Production uses the new farm level for the whole span: base 11 x 120.
    EXPECT_EQ(s.getInt("food"), 5000 + 10000 + 1320);
    // The camps are still at level 1, so wood is 10 x 120 = 1200.
    EXPECT_EQ(s.getInt("wood"), 5000 + 1200);
    EXPECT_EQ(s.getInt("day"), 1);
    // Nothing was chosen in this game, so the pass settles on the default.
    EXPECT_EQ(s.getInt("ideologychosen"), 1);
    EXPECT_EQ(s.getString("ideology"), "Democracy");
}

// Each line of the full pass, seen doing its part in one pass of eleven
// minutes: a line taken out of the pass fails its row (and nothing crashes).
TEST(tick, every_line_of_the_full_pass_does_its_part) {
    // One step of the pass: before puts work for it into a new game, done tells from the store or
    // the view whether it was carried out. The ends are set to T + 1, well inside the span of a
    // pass at T + 11.
    struct row {
        const char* step;
        std::function<void(statestore&)> before;
        std::function<bool(const tick_fixture&)> done;
    };
    const std::vector<row> rows = {
        {"building_upgrades",
         [](statestore& s) {
             s.setInt("farmsinupgrade", 1);
             s.setInt("farmsinupgradetime", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("foodfarms") == 2; }},
        {"decree_returns",
         [](statestore& s) {
             s.setInt("stability", 50);
             s.setInt("decision1check", 1);
             s.setInt("decision1checktime", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("stability") == 70; }},
        {"decree_effects_ending",
         [](statestore& s) {
             s.setInt("capitalism", 1);
             s.setInt("capitalismboost", 1);
             s.setInt("capitalismendtime", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("capitalismboost") == 0; }},
        {"training_completions",
         [](statestore& s) {
             s.setInt("scoutinglegiontraining", 1);
             s.setInt("scoutinglegiontrainingtime", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("scoutinglegion") == 1100; }},
        {"expedition_returns",
         [](statestore& s) {
             s.setInt("expedition1", 1);
             s.setInt("expedition1return", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("expedition1") == 0; }},
        {"research_completions",
         [](statestore& s) {
             s.setInt("cavalryresearch", 1);
             s.setInt("cavalryresearchtime", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("cavalry") == 1; }},
        {"police_returns",
         [](statestore& s) {
             s.setInt("policewest", 300);
             s.setInt("policewestreturn", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("policewest") == 0; }},
        {"default_ideology", [](statestore&) {},
         [](const tick_fixture& f) { return f.store.getString("ideology") == "Democracy"; }},
        {"wall_reclaim_returns",
         [](statestore& s) {
             s.setInt("reclaiming", 1);
             s.setInt("reclaimingtime", T + 1);
         },
         [](const tick_fixture& f) { return f.store.getInt("reclaiming") == 0; }},
        {"stability", [](statestore& s) { s.setInt("stabilityextended", 0); },
         [](const tick_fixture& f) { return f.store.getInt("stabilityextended") == 100 && f.view.stability > 0; }},
        {"production", [](statestore&) {}, [](const tick_fixture& f) { return f.store.getInt("wood") > 5000; }},
        {"daily_bonuses_and_day", [](statestore& s) { s.setInt("day", 0); },
         [](const tick_fixture& f) { return f.store.getInt("day") == 1; }},
        {"troopmovements",
         [](statestore& s) {
             // Both values are kept as text. The 7 join the 250 guards already in the north, hence
             // 257.
             s.setString("northmove", "7");
             s.setString("northmovetime", std::to_string(T + 1));
         },
         [](const tick_fixture& f) { return f.store.getInt("stationaryguardnorth") == 257; }},
        {"titanwave",
         [](statestore& s) {
             s.setInt("atwar", 1);
             s.setInt("titanwhenattack", T);
             s.setString("titanlocation", "East");
             s.setInt("titancount", 10);
             s.setInt("stationaryguardeast", 0);
         },
         [](const tick_fixture& f) { return f.store.getInt("walleast") == 98; }},
        {"refresh_counters", [](statestore&) {}, [](const tick_fixture& f) { return f.view.counters > 0; }},
        {"stamp_last_minute", [](statestore&) {},
         [](const tick_fixture& f) { return f.store.getInt("lastepochminutes") == T + 11; }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.step);
        // A new fixture for each row, so that the work of one step cannot make another's check
        // pass.
        tick_fixture f;
        r.before(f.store);
        f.at(T + 11);
        EXPECT_TRUE(r.done(f));
    }
}

// Level 2 makes 11 a minute and the middle ring leaves 60 percent of it, 6.6. One pass of five
// minutes gives 33 whole; five passes cut 6.6 to 6 each time and give 30.
TEST(tick, truncation_happens_once_per_pass) {
    tick_fixture one, five;
    for (auto* f : {&one, &five}) {
        f->store.setString("wall", "middle");
        f->store.setInt("foodfarms", 2);
    }
    one.at(T + 5);
    for (int m = 1; m <= 5; ++m) five.at(T + m);
    EXPECT_EQ(one.store.getInt("food"), 5033);
    EXPECT_EQ(five.store.getInt("food"), 5030);
}

// One set of inputs and the sum expected in stabilityextended, which is kept apart from the stored
// stability.
struct stability_case {
    std::int32_t stability;
    std::int32_t police;
    std::int32_t extended;
};

class stability_of : public ::testing::TestWithParam<stability_case> {};

// 3000 police add 10 and 9000 add 30. So 5 and 3000 give 15, and 60 and 9000 give 90, while 95 and
// 6000 would give 115 and are held at 100. Whatever falls below 10, even a stability of -50, is
// raised to 10.
TEST_P(stability_of, base_and_police_is_held_within_ten_and_a_hundred) {
    const auto c = GetParam();
    tick_fixture f;
    f.store.setInt("stability", c.stability);
    f.store.setInt("militarypolice", c.police);
    f.at(T + 1);
    EXPECT_EQ(f.store.getInt("stabilityextended"), c.extended);
}

INSTANTIATE_TEST_SUITE_P(tick, stability_of,
                         ::testing::Values(stability_case{95, 6000, 100}, stability_case{0, 2999, 10},
                                           stability_case{5, 3000, 15}, stability_case{9, 0, 10},
                                           stability_case{10, 0, 10}, stability_case{60, 9000, 90},
                                           stability_case{-50, 0, 10}));

// Low stability on the inner ring brings the production of one minute below a whole unit.
// Truncation alone would give 0, and a game passed minute by minute would then never gain
// anything.
TEST(tick, the_least_a_pass_adds_is_one) {
    tick_fixture f;
    f.store.setInt("stability", 10);
    f.store.setInt("militarypolice", 0);
    f.store.setString("wall", "inner");
    f.at(T + 1);  // base 1, raw 20
    EXPECT_EQ(f.store.getInt("food"), 5001);
    EXPECT_EQ(f.store.getString("steeleffective"), "1");
}

// On the outer ring there is no ring left to win back, so even a reclaim that succeeded brings
// home the scouts and leaves the walls as they were. From the inner ring the same result moves the
// game out to the middle one and sets wallwest to 30.
TEST(tick, a_reclaim_while_on_the_outer_ring_returns_the_scouts_but_no_wall) {
    tick_fixture f;
    auto& s = f.store;
    s.setInt("reclaiming", 1);
    s.setInt("reclaimingtime", T + 1);
    s.setInt("reclaimresult", 1);
    s.setInt("reclaimreturn", 70);
    s.setInt("wallnorth", 55);
    f.at(T + 1);
    EXPECT_EQ(s.getInt("scoutinglegion"), 100 + 70);
    EXPECT_EQ(s.getString("wall"), "outer");
    EXPECT_EQ(s.getInt("wallnorth"), 55);
    EXPECT_EQ(s.getInt("reclaimresult"), 0);

    s.setString("wall", "inner");
    // The first pass has cleared both keys, so they are set again; reclaimingtime is still T + 1
    // and is therefore already due at T + 2.
    s.setInt("reclaiming", 1);
    s.setInt("reclaimresult", 1);
    f.at(T + 2);
    EXPECT_EQ(s.getString("wall"), "middle");
    EXPECT_EQ(s.getInt("wallwest"), 30);
}

// The boost ends before production is worked out and the span is not split at T + 30. All 100
// minutes are paid at the plain 10, without doubling even the first 30.
TEST(tick, a_boost_ending_inside_a_long_absence_is_gone_for_the_whole_span) {
    tick_fixture f;
    f.store.setInt("capitalism", 1);
    f.store.setInt("capitalismboost", 1);
    f.store.setInt("capitalismendtime", T + 30);
    f.at(T + 100);
    EXPECT_EQ(f.store.getInt("food"), 5000 + 1000);
    EXPECT_EQ(f.store.getInt("capitalismboost"), 0);
}

// The first decree gives back 20 and the third 50. 90 + 20 would be 110 and stops at 100; later 20
// + 50 = 70.
TEST(tick, decree_returns_give_stability_back_up_to_a_hundred) {
    tick_fixture f;
    f.store.setInt("stability", 90);
    f.store.setInt("decision1check", 1);
    f.store.setInt("decision1checktime", T + 1);
    f.store.setInt("decision3check", 1);
    f.store.setInt("decision3checktime", T + 5);
    f.at(T + 1);
    EXPECT_EQ(f.store.getInt("stability"), 100);
    EXPECT_EQ(f.store.getInt("foodfarms"), 1);
    // Lowered by hand so that the 50 can be seen in full, away from the limit. The third decree
    // also raises the farms by a level when it ends.
    f.store.setInt("stability", 20);
    f.at(T + 5);
    EXPECT_EQ(f.store.getInt("stability"), 70);
    EXPECT_EQ(f.store.getInt("foodfarms"), 2);
    EXPECT_EQ(f.store.getInt("decision3check"), 0);
}

// The bonus goes by the day stored before the pass, and the new day is written afterwards. A
// stored day of 1 pays nothing when day 2 begins; a stored 2 pays when day 3 begins.
TEST(tick, daily_bonuses_come_once_on_the_first_pass_of_a_new_day_from_day_three) {
    tick_fixture f;
    f.store.setInt("age", 2);
    f.store.setInt("recruitmentcamp", 1);
    f.at(T + 1440);  // day 2 begins: the stored day is still 1
    EXPECT_EQ(f.store.getInt("day"), 2);
    EXPECT_EQ(f.store.getInt("prism"), 0);
    f.at(T + 2 * 1440);
    EXPECT_EQ(f.store.getInt("day"), 3);
    EXPECT_EQ(f.store.getInt("prism"), 10);
    EXPECT_EQ(f.store.getInt("manpower"), 1000 + 500);
    // Still day 3, so the stored day and the new one agree and nothing more is paid.
    f.at(T + 2 * 1440 + 1);
    EXPECT_EQ(f.store.getInt("prism"), 10);
    f.at(T + 9 * 1440);  // several days in one pass: paid once, the day jumps
    EXPECT_EQ(f.store.getInt("prism"), 20);
    EXPECT_EQ(f.store.getInt("day"), 10);
}

// Three minutes make 3 x 10 = 30, and the 5 of age 2 are added once, not once a minute.
// foodeffective shows only what the time produced.
TEST(tick, the_age_bonus_is_once_per_pass_and_not_in_the_effective_figures) {
    tick_fixture f;
    f.store.setInt("age", 2);
    f.at(T + 3);
    EXPECT_EQ(f.store.getInt("food"), 5000 + 30 + 5);
    EXPECT_EQ(f.store.getString("foodeffective"), "30");
}

TEST(tick, years_away_saturate_instead_of_wrapping) {
    tick_fixture f;
    f.store.setInt("foodfarms", 91);  // base 100 a minute
    f.store.setInt("capitalism", 1);
    f.store.setInt("capitalismboost", 1);
    // An end that the pass does not reach, so the doubling holds for the whole span.
    f.store.setInt("capitalismendtime", std::numeric_limits<std::int32_t>::max());
    // Thirty years: 100 x 15768000 x 100 x 2 is far past 32 bits.
    f.at(T + 15'768'000);
    EXPECT_EQ(f.store.getInt("food"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(f.store.getString("foodeffective"), "2147483647");
    // Wood takes the same path with a base of 10. Its gain of 315360000 fits 32 bits, but the
    // product before the percentage is divided out, 31536000000, does not, so the steps in between
    // need a wider type as well.
    EXPECT_EQ(f.store.getInt("wood"), 5000 + 15'768'000 * 10 * 2);
}

// From the lowest to the highest value the span is 4294967295 minutes, twice what a signed 32-bit
// difference can hold. The lowest value is not 0, so the clock counts as started and the whole
// span is paid.
TEST(tick, the_widest_span_a_32_bit_clock_allows_does_not_break_a_pass) {
    tick_fixture f;
    f.store.setInt("startepoch", std::numeric_limits<std::int32_t>::min());
    f.store.setInt("lastepochminutes", std::numeric_limits<std::int32_t>::min());
    f.at(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(f.store.getInt("food"), std::numeric_limits<std::int32_t>::max());
    // 4294967295 / 1440 is cut to 2982616, and counting days from 1 makes it 2982617.
    EXPECT_EQ(f.store.getInt("day"), static_cast<std::int32_t>((4294967295LL / 1440) + 1));
}

}  // namespace
}  // namespace durnhollow
