/*
 * Checks what each answer to a daily event does to the stored state. The table test sets up one
 * case on top of the shared baseline, presses an option and compares the whole state with a
 * prediction, so a key that changes unannounced fails as surely as one that should change and does
 * not. The tests after the table cover what a single press cannot show: a second answer after a
 * refusal, the choice of day, and calls made straight to the handler.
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

// Counters every case starts from; riotreduce keeps the riots' own loss out
// of the answers.
constexpr decisions_game::key_values baseline = {
    {"militarypolice", 2000}, {"food", 10000},   {"wood", 10000},    {"steel", 10000},  {"stability", 50},
    {"wallnorth", 100},       {"walleast", 100}, {"wallsouth", 100}, {"wallwest", 100}, {"scoutinglegion", 2000},
    {"manpower", 100},        {"cavalry", 0},    {"riotreduce", 1},
};

// One row of the table. changed holds final values, not differences, and is empty both for a
// refused answer and for one that leaves the counters alone. closes tells those two apart, as a
// refused answer leaves the day's event open. seconds is checked only where toast is not empty.
struct answer_case {
    const char* name;
    std::int32_t event;
    const char* button;  // option1 or option2
    key_list given;      // on top of the baseline
    std::vector<std::int32_t> draws;
    key_list changed;  // every key that changes, but the day's done flag
    bool closes;
    const char* toast = "";
    float seconds = 0;
};

class event_answers : public ::testing::TestWithParam<answer_case> {};

TEST_P(event_answers, change_exactly_what_the_answer_says) {
    const answer_case& c = GetParam();
    decisions_game d(baseline);
    // Written after the baseline and so replaces it where both name a key: the stability of 90 in
    // one riots row takes the place of 50.
    for (const auto& [key, value] : c.given) d.store().setInt(std::string(key), value);
    d.store().setInt("eventday3", c.event);
    d.game.frames(1);
    // Queued draws settle the chance in an event before the press. An answer that draws fewer
    // numbers than its row lists leaves some in the queue, and the check after the press finds
    // them.
    for (const std::int32_t v : c.draws) d.game.world.random.queue(v);

    // The prediction starts as a copy of the present state, and the announced changes are laid
    // over it. The brackets also add a key that the snapshot lacks, so a row may name one the
    // answer creates.
    auto expected = d.snapshot();
    for (const auto& [key, value] : c.changed) expected[key] = value;
    if (c.closes) expected["eventday3done"] = 1;

    d.press(c.button);
    EXPECT_EQ(d.snapshot(), expected);
    EXPECT_EQ(d.game.world.random.queued(), 0U) << "a draw was not made";
    EXPECT_EQ(d.toast_text(), c.toast);
    if (*c.toast != '\0') {
        EXPECT_EQ(d.toast_seconds(), c.seconds);
    }
    // A closed event cannot be answered again; an open one still can.
    EXPECT_EQ(d.enabled("option1"), !c.closes);
    EXPECT_EQ(d.enabled("option2"), !c.closes);
}

// Several rows sit right at a limit: 4999 food is refused where 5000 is needed, a draw of 40 loses
// the scouts and 41 stops the titans, 50 misses the crate and 51 finds it. Stability is held at
// 100, so 90 + 20 gives 100, while walls may pass it, going from 100 to 110. The last argument
// names each test after its row, so row names must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    events, event_answers,
    ::testing::Values(
        answer_case{"plague_eliminated", 1, "option1", {}, {}, {{"militarypolice", 1000}}, true},
        answer_case{"plague_needs_1000_police", 1, "option1", {{"militarypolice", 999}}, {}, {}, false},
        answer_case{"plague_spared", 1, "option2", {}, {}, {}, true},
        answer_case{"riots_fed", 2, "option1", {}, {}, {{"food", 5000}, {"stability", 70}}, true},
        answer_case{"riots_fed_stability_held_at_100",
                    2,
                    "option1",
                    {{"stability", 90}},
                    {},
                    {{"food", 5000}, {"stability", 100}},
                    true},
        answer_case{"riots_need_5000_food", 2, "option1", {{"food", 4999}}, {}, {}, false},
        answer_case{"riots_left", 2, "option2", {}, {}, {}, true},
        answer_case{"bonus_one", 3, "option1", {}, {}, {{"food", 13000}, {"wood", 13000}, {"steel", 13000}}, true},
        answer_case{"bonus_two", 3, "option2", {}, {}, {{"food", 13000}, {"wood", 13000}, {"steel", 13000}}, true},
        answer_case{"walls_reinforced_past_100",
                    4,
                    "option1",
                    {},
                    {},
                    {{"wallnorth", 110}, {"walleast", 110}, {"wallsouth", 110}, {"wallwest", 110}},
                    true},
        answer_case{"walls_wood_taken", 4, "option2", {}, {}, {{"wood", 15000}}, true},
        answer_case{"scouts_join_one", 5, "option1", {}, {}, {{"scoutinglegion", 2500}}, true},
        answer_case{"scouts_join_two", 5, "option2", {}, {}, {{"scoutinglegion", 2500}}, true},
        answer_case{"unrest_scouts_perish_on_40",
                    6,
                    "option1",
                    {{"scoutinglegion", 1000}},
                    {40},
                    {{"scoutinglegion", 0}},
                    true,
                    "1000 Scouting legions perished...",
                    1},
        answer_case{"unrest_titans_stopped_on_41",
                    6,
                    "option1",
                    {},
                    {41},
                    {{"stability", 70}},
                    true,
                    "Titans stopped sucessfully! +20% stability!",
                    3},
        answer_case{"unrest_stopped_stability_held_at_100",
                    6,
                    "option1",
                    {{"stability", 95}},
                    {99},
                    {{"stability", 100}},
                    true,
                    "Titans stopped sucessfully! +20% stability!",
                    3},
        answer_case{"unrest_needs_1000_scouts", 6, "option1", {{"scoutinglegion", 999}}, {}, {}, false},
        answer_case{"unrest_men_spared", 6, "option2", {}, {}, {}, true},
        answer_case{"sewage_built", 7, "option1", {{"steel", 8000}}, {}, {{"steel", 0}, {"stability", 70}}, true},
        answer_case{"sewage_needs_8000_steel", 7, "option1", {{"steel", 7999}}, {}, {}, false},
        answer_case{"sewage_spared", 7, "option2", {}, {}, {}, true},
        answer_case{"crate_not_found_on_50",
                    8,
                    "option1",
                    {},
                    {50},
                    {},
                    true,
                    "The scouts were unable to find the treasure",
                    1},
        answer_case{
            "crate_found_on_51", 8, "option1", {}, {51}, {{"steel", 15000}}, true, "The scouts found 5000 steel!", 3},
        answer_case{"crate_left", 8, "option2", {}, {}, {}, true},
        answer_case{"flames_people_saved", 9, "option1", {}, {}, {{"manpower", 2100}}, true},
        answer_case{"flames_food_saved", 9, "option2", {}, {}, {{"food", 15000}}, true},
        answer_case{"funding_manpower", 10, "option1", {}, {}, {{"manpower", 3100}}, true},
        answer_case{"funding_cavalry_even_while_researching",
                    10,
                    "option2",
                    {{"cavalryresearch", 1}, {"cavalryresearchtime", decisions_game::start + 500}},
                    {},
                    {{"cavalry", 1}},
                    true}),
    [](const ::testing::TestParamInfo<answer_case>& row) { return std::string(row.param.name); });

TEST(events, a_refused_answer_leaves_the_event_open_for_the_other) {
    decisions_game d(baseline);
    d.set({{"eventday3", 1}, {"militarypolice", 999}});
    d.game.frames(1);
    d.press("option1");
    // 999 police are one short of the 1000 this answer needs, so the flag stays 0 and the second
    // option can still close the event.
    EXPECT_EQ(d.store().getInt("eventday3done"), 0);
    d.press("option2");
    EXPECT_EQ(d.store().getInt("eventday3done"), 1);
    EXPECT_EQ(d.store().getInt("militarypolice"), 999);
}

// The handler reads the day's event, not the screen: it answers the event of
// the current day and closes that day's flag only.
TEST(events, an_answer_goes_to_the_event_and_flag_of_the_current_day) {
    decisions_game d(baseline);
    // Day 3 holds a different event as a decoy. Had the press gone there, the second answer to
    // event 1 would leave food at 10000 instead of adding 5000.
    d.set({{"day", 7}, {"eventday7", 9}, {"eventday3", 1}});
    d.game.frames(1);
    d.press("option2");
    EXPECT_EQ(d.store().getInt("food"), 15000);
    EXPECT_EQ(d.store().getInt("eventday7done"), 1);
    EXPECT_EQ(d.store().getInt("eventday3done"), 0);
}

// No done check in the handler: a second call (no button can make it)
// answers again.
TEST(events, the_handler_itself_does_not_look_at_the_done_flag) {
    decisions_game d(baseline);
    d.set({{"eventday3", 9}, {"eventday3done", 1}});
    // Goes past the buttons, which are off once the event is done. "one" stands for the first
    // option, which for event 9 adds 2000 manpower to the 100 of the baseline.
    d.call("eventdecision", "one");
    EXPECT_EQ(d.store().getInt("manpower"), 2100);
}

TEST(events, other_arguments_and_days_outside_the_first_ten_do_nothing) {
    struct quiet_case {
        std::int32_t day;
        const char* argument;
    };
    for (const quiet_case c :
         {quiet_case{3, "three"}, {3, ""}, {3, "One"}, {11, "one"}, {11, "two"}, {0, "one"}, {-1, "two"}}) {
        decisions_game d(baseline);
        // Both answers to event 3 add 3000 to each resource, so on day 3 an argument wrongly taken
        // for "one" or "two" would show in the snapshot. In the rows with another day the event
        // still sits on day 3, where it must not be answered.
        d.set({{"day", c.day}, {"eventday3", 3}});
        const auto before = d.snapshot();
        d.call("eventdecision", c.argument);
        EXPECT_EQ(d.snapshot(), before) << c.day << " " << c.argument;
    }
}

}  // namespace
}  // namespace durnhollow
