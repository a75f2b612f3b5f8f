/*
 * Checks what the six decrees do to the store when their buttons are pressed, and what their
 * timers and boosts do later. The two table-driven tests compare snapshots of the store, so a row
 * lists only the keys that change, and a stray write to another key fails it. The timer and boost
 * tests press a decree, move to the Economy screen, where the tick runs, and set the clock around
 * the end minute. Minutes are relative to start: a day is 1440 and three days are 4320.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/decisions_game.h"

namespace durnhollow {
namespace {

using testing::decisions_game;
using key_list = std::vector<std::pair<const char*, std::int32_t>>;
constexpr std::int32_t start = decisions_game::start;

// One press and its outcome. The given values go on top of the test's own base of 10000 of each
// resource, 60 stability, 100 guards and 700 manpower, so a row names only what differs. An empty
// toast means none may show, and seconds is then not compared.
struct decree_case {
    const char* name;
    const char* button;
    key_list given;
    std::vector<std::int32_t> draws;
    key_list changed;  // every key that changes
    const char* toast = "";
    float seconds = 0;
};

class decrees : public ::testing::TestWithParam<decree_case> {};

TEST_P(decrees, change_exactly_what_the_decree_says) {
    const decree_case& c = GetParam();
    decisions_game d({{"food", 10000},
                      {"wood", 10000},
                      {"steel", 10000},
                      {"stability", 60},
                      {"stationaryguard", 100},
                      {"manpower", 700}});
    for (const auto& [key, value] : c.given) d.store().setInt(std::string(key), value);
    d.game.frames(1);
    for (const std::int32_t v : c.draws) d.game.world.random.queue(v);
    // Taken after the frame, so that anything the panel writes on its own belongs to the starting
    // state and is not counted as the decree's doing.
    auto expected = d.snapshot();
    for (const auto& [key, value] : c.changed) expected[key] = value;

    d.press(c.button);
    EXPECT_EQ(d.snapshot(), expected);
    EXPECT_EQ(d.game.world.random.queued(), 0U) << "a draw was not made";
    EXPECT_EQ(d.toast_text(), c.toast);
    if (*c.toast != '\0') {
        EXPECT_EQ(d.toast_seconds(), c.seconds);
    }
}

// Shared by the three stability refusals, each one point under its limit: 29 where requisition
// needs 30, 19 where the levy needs 20 and 59 where the reform needs 60. These rows list no
// changed key, so a refused decree is not used up.
constexpr const char* too_low = "Stability too low to perform decision";
// A won gamble sets its own flag and the technology's. As no resource is listed, the rows also
// demand that the 10000 of each stay untouched, and gamble_21_while_researching demands that the
// two keys of the running research keep their values.
const key_list research_unlocked(const char* technology) {
    return {{"decision5", 1}, {technology, 1}};
}

// The levy adds 500 guards to 100 and leaves the manpower alone. Repairs cost 5000 of each
// resource and add 30 to each wall up to 100, so 80 gives 100 and 0 gives 30. One unit short, at
// 4999 steel or food, repairs and gamble change nothing but their flag and show no toast. The
// gamble rows test both ends of each range: 1 to 9 gas cylinders, 11 to 19 ultrahard steel, 21 to
// 29 support equipment; 10, 20, 30 and 99 win nothing.
INSTANTIATE_TEST_SUITE_P(
    decisions, decrees,
    ::testing::Values(
        decree_case{"requisition_at_30_leaves_10",
                    "decision1",
                    {{"stability", 30}},
                    {},
                    {{"decision1", 1},
                     {"stability", 10},
                     {"decision1check", 1},
                     {"decision1checktime", start + 1440},
                     {"food", 13000},
                     {"wood", 13000},
                     {"steel", 13000}}},
        decree_case{"requisition_refused_at_29", "decision1", {{"stability", 29}}, {}, {}, too_low, 1},
        decree_case{"levy_at_20",
                    "decision2",
                    {{"stability", 20}},
                    {},
                    {{"decision2", 1}, {"stability", 10}, {"stationaryguard", 600}}},
        decree_case{"levy_refused_at_19", "decision2", {{"stability", 19}}, {}, {}, too_low, 1},
        decree_case{"reform_at_60",
                    "decision3",
                    {},
                    {},
                    {{"decision3", 1}, {"stability", 10}, {"decision3check", 1}, {"decision3checktime", start + 4320}}},
        decree_case{"reform_refused_at_59", "decision3", {{"stability", 59}}, {}, {}, too_low, 1},
        decree_case{"repairs_held_at_100",
                    "decision4",
                    {{"wallnorth", 80}, {"walleast", 50}, {"wallsouth", 100}, {"wallwest", 0}, {"food", 5000}},
                    {},
                    {{"decision4", 1},
                     {"food", 0},
                     {"wood", 5000},
                     {"steel", 5000},
                     {"wallnorth", 100},
                     {"walleast", 80},
                     {"wallsouth", 100},
                     {"wallwest", 30}}},
        decree_case{"repairs_used_up_with_4999_steel",
                    "decision4",
                    {{"steel", 4999}, {"wallnorth", 50}},
                    {},
                    {{"decision4", 1}}},
        decree_case{"gamble_used_up_with_4999_food", "decision5", {{"food", 4999}}, {}, {{"decision5", 1}}},
        decree_case{"gamble_1", "decision5", {}, {1}, research_unlocked("gascylinders"), "gas cylinders unlocked!", 3},
        decree_case{"gamble_9", "decision5", {}, {9}, research_unlocked("gascylinders"), "gas cylinders unlocked!", 3},
        decree_case{"gamble_10", "decision5", {}, {10}, {{"decision5", 1}}, "Research failed", 3},
        decree_case{
            "gamble_11", "decision5", {}, {11}, research_unlocked("ultrahardsteel"), "ultrahard steel unlocked!", 3},
        decree_case{
            "gamble_19", "decision5", {}, {19}, research_unlocked("ultrahardsteel"), "ultrahard steel unlocked!", 3},
        decree_case{"gamble_20", "decision5", {}, {20}, {{"decision5", 1}}, "Research failed", 3},
        decree_case{"gamble_21_while_researching",
                    "decision5",
                    {{"supportequipmentresearch", 1}, {"supportequipmentresearchtime", start + 90}},
                    {21},
                    research_unlocked("supportequipment"),
                    "support equipment unlocked!",
                    3},
        decree_case{"gamble_29",
                    "decision5",
                    {},
                    {29},
                    research_unlocked("supportequipment"),
                    "support equipment unlocked!",
                    3},
        decree_case{"gamble_30", "decision5", {}, {30}, {{"decision5", 1}}, "Research failed", 3},
        decree_case{"gamble_99", "decision5", {}, {99}, {{"decision5", 1}}, "Research failed", 3}),
    [](const ::testing::TestParamInfo<decree_case>& row) { return std::string(row.param.name); });

struct sixth_case {
    const char* name;
    const char* ideology;
    const char* wall;
    std::int32_t manpower;
    key_list changed;
    const char* toast;
};

class sixth_decree : public ::testing::TestWithParam<sixth_case> {};

TEST_P(sixth_decree, follows_the_ideology) {
    const sixth_case& c = GetParam();
    decisions_game d({{"stationaryguard", 100}, {"manpower", c.manpower}});
    d.store().setString("ideology", c.ideology);
    d.store().setString("wall", c.wall);
    // The panel takes over the ideology and the ring in this frame, before the snapshot and the
    // press.
    d.game.frames(1);
    auto expected = d.snapshot();
    for (const auto& [key, value] : c.changed) expected[key] = value;

    d.press("decision6");
    EXPECT_EQ(d.snapshot(), expected);
    EXPECT_EQ(d.toast_text(), c.toast);
    if (*c.toast != '\0') {
        EXPECT_EQ(d.toast_seconds(), 3.0f);
    }
    // Refused, it stays available.
    EXPECT_EQ(d.enabled("decision6"), c.changed.empty());
}

// At the inner ring the levy moves the manpower over: 100 guards and 700 men become 800 and 0.
// With 0 manpower it still goes through, shows its toast and is used up. In the middle ring it is
// refused without a toast. The other two ideologies set a running flag, a boost flag and an end
// minute one day ahead.
INSTANTIATE_TEST_SUITE_P(
    decisions, sixth_decree,
    ::testing::Values(
        sixth_case{"levy_at_the_inner_ring",
                   "Collectivism",
                   "inner",
                   700,
                   {{"decision6", 1}, {"stationaryguard", 800}, {"manpower", 0}},
                   "Levée en masse! All manpower conscripted into stationary guard!"},
        sixth_case{"levy_with_no_manpower",
                   "Collectivism",
                   "inner",
                   0,
                   {{"decision6", 1}},
                   "Levée en masse! All manpower conscripted into stationary guard!"},
        sixth_case{"no_levy_before_the_inner_ring", "Collectivism", "middle", 700, {}, ""},
        sixth_case{"capitalism",
                   "Democracy",
                   "outer",
                   700,
                   {{"decision6", 1}, {"capitalism", 1}, {"capitalismendtime", start + 1440}, {"capitalismboost", 1}},
                   "Capitalism! Economical output is now 200%!"},
        sixth_case{"honorable_spirit",
                   "Monarchy",
                   "outer",
                   700,
                   {{"decision6", 1},
                    {"honorablespirit", 1},
                    {"honorablespiritendtime", start + 1440},
                    {"honorablespiritboost", 1}},
                   "Honorable Spirit! All damage to titans is now tripled!"}),
    [](const ::testing::TestParamInfo<sixth_case>& row) { return std::string(row.param.name); });

TEST(decisions, other_arguments_do_nothing) {
    // Stability and resources are ample, so an argument taken for a decree would show in the
    // snapshot. The handler wants a word such as the "two" used below; digits, a capital letter
    // and the button's own name must miss.
    for (const char* argument : {"", "seven", "One", "1", "decision1"}) {
        decisions_game d({{"stability", 100}, {"food", 10000}, {"wood", 10000}, {"steel", 10000}});
        const auto before = d.snapshot();
        d.call("decision", argument);
        EXPECT_EQ(d.snapshot(), before) << argument;
    }
}

// No issued check in the handler: the panel's disabled button is the guard.
TEST(decisions, the_handler_itself_does_not_look_at_the_issued_flag) {
    // The decree is already marked as issued, yet 0 guards become 500. Code that calls the handler
    // directly has to check the flag first, or the decree takes effect again.
    decisions_game d({{"stability", 50}, {"decision2", 1}, {"stationaryguard", 0}});
    d.call("decision", "two");
    EXPECT_EQ(d.store().getInt("stationaryguard"), 500);
}

// The timers and boosts run out in the tick of any screen that runs one.
TEST(decree_timers, requisition_gives_its_stability_back_a_day_later) {
    decisions_game d({{"stability", 30}});
    d.press("decision1");
    EXPECT_EQ(d.store().getInt("stability"), 10);
    d.open("Economy");
    // The end minute itself counts as over: at 1439 the 10 left by 30 less 20 still stands, and at
    // 1440 the 20 comes back.
    d.at_minute(start + 1439);
    EXPECT_EQ(d.store().getInt("stability"), 10);
    d.at_minute(start + 1440);
    EXPECT_EQ(d.store().getInt("stability"), 30);
    EXPECT_EQ(d.store().getInt("decision1check"), 0);
}

TEST(decree_timers, reform_gives_stability_and_a_level_of_each_building_three_days_later) {
    decisions_game d({{"stability", 95}, {"foodfarms", 2}, {"timbercamps", 3}, {"steelfoundries", 4}});
    d.press("decision3");
    d.open("Economy");
    // Replaces the 45 that the decree left, 95 less 50, so the payout meets a stability that has
    // changed since the press.
    d.store().setInt("stability", 70);
    d.at_minute(start + 4320);
    EXPECT_EQ(d.store().getInt("stability"), 100);
    EXPECT_EQ(d.store().getInt("foodfarms"), 3);
    EXPECT_EQ(d.store().getInt("timbercamps"), 4);
    EXPECT_EQ(d.store().getInt("steelfoundries"), 5);
    EXPECT_EQ(d.store().getInt("decision3check"), 0);
}

// Full stability, level 1, the outer ring: 10 food a minute, 20 with the boost.
TEST(decree_boosts, capitalism_doubles_production_for_a_day) {
    decisions_game d({{"stability", 100}, {"militarypolice", 0}, {"foodfarms", 1}, {"food", 0}});
    d.store().setString("ideology", "Democracy");
    d.press("decision6");
    d.open("Economy");
    d.at_minute(start + 1);
    EXPECT_EQ(d.store().getString("foodeffective"), "20");
    EXPECT_EQ(d.store().getInt("food"), 20);
    // The last minute of the boost, then the first without it.
    d.store().setInt("lastepochminutes", start + 1438);
    // Both minute keys are moved together, so the next pass covers the single minute to 1439 and
    // does not make up the ones skipped.
    d.store().setInt("epochminutes", start + 1438);
    d.at_minute(start + 1439);
    EXPECT_EQ(d.store().getString("foodeffective"), "20");
    // The rate is back to 10 in the same pass that ends the boost, so the boost has to be taken
    // off before the rate is worked out.
    d.at_minute(start + 1440);
    EXPECT_EQ(d.store().getInt("capitalismboost"), 0);
    EXPECT_EQ(d.store().getInt("capitalism"), 0);
    EXPECT_EQ(d.store().getString("foodeffective"), "10");
}

// A wave of 100 at the north wall: each guard battle step kills one, five
// more while the spirit lasts, until the boost runs out.
TEST(decree_boosts, honorable_spirit_kills_five_more_in_each_guard_battle_step_for_a_day) {
    decisions_game d({{"stationaryguardnorth", 250},
                      {"titancount", 100},
                      {"atwar", 1},
                      {"totaltitanskilled", 0},
                      {"titanwhenattack", start - 1}});
    d.store().setString("titanlocation", "North");
    d.store().setString("ideology", "Monarchy");
    d.press("decision6");
    d.open("Economy");
    d.draws({1});  // guards lost in the step
    d.at_minute(start + 1);
    // 100 less the step's own kill and the spirit's five; both count in the total, which therefore
    // stands at 6.
    EXPECT_EQ(d.store().getInt("titancount"), 94);
    EXPECT_EQ(d.store().getInt("totaltitanskilled"), 6);
    EXPECT_EQ(d.store().getInt("stationaryguardnorth"), 249);

    // Past the end minute the step kills one.
    d.store().setInt("lastepochminutes", start + 1440);
    d.store().setInt("epochminutes", start + 1440);
    d.draws({1});
    d.at_minute(start + 1441);
    // The flag is still 1 when this pass begins, so it must be cleared before the battle is
    // fought: 94 less one is 93, where a later expiry would give 88.
    EXPECT_EQ(d.store().getInt("honorablespiritboost"), 0);
    EXPECT_EQ(d.store().getInt("titancount"), 93);
}

}  // namespace
}  // namespace durnhollow
