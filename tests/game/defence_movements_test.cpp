/*
 * Checks how a defence pass handles guards walking to a wall. Each test writes a direction's pair
 * of comma-separated lists, amounts in the "move" key and arrival minutes in the "movetime" key,
 * then runs the fixture's pass and reads back the wall's guard count, both lists and the log. The
 * entries of the two lists belong together by position, so whatever stays behind must stay in step
 * in both. Table-driven cases cover well-formed and damaged lists, and a property test compares
 * random lists with a small model of the expected result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "tests/game/defence_fixture.h"

namespace durnhollow {
namespace {

using testing::defence_fixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Pins the boundary: an entry joins only when its arrival minute is strictly less than the pass's
// minute. At 29000100 the 40 guards are still walking; one minute later the wall goes from 250 to
// 290 and both keys become empty strings.
TEST(defence_movements, a_movement_arriving_at_x_is_on_the_way_at_x_and_on_the_wall_at_x_plus_1) {
    defence_fixture f;
    f.store.setString("westmove", "40");
    f.store.setString("westmovetime", "29000100");
    f.pass(29000100);
    EXPECT_EQ(f.store.getInt("stationaryguardwest"), 250);
    EXPECT_EQ(f.store.getString("westmove"), "40");
    f.pass(29000101);
    EXPECT_EQ(f.store.getInt("stationaryguardwest"), 290);
    EXPECT_EQ(f.store.getString("westmove"), "");
    EXPECT_EQ(f.store.getString("westmovetime"), "");
    // A single movement writes no log lines.
    EXPECT_THAT(f.log_lines(), ElementsAre());
}

// One direction's lists before and after a single pass at minute E. Arrival times are absolute
// minutes, so small numbers work as long as E is on the same scale.
struct list_case {
    const char* name;
    const char* moves;
    const char* times;
    std::int32_t E;
    // Sum of the amounts that arrive, on top of the 250 guards the fixture puts on each wall.
    std::int32_t joined;
    const char* moves_after;
    const char* times_after;
    // The exact lines in order: an amount and a time for each entry read, arrived or not, then a
    // closing count if more than one entry is left.
    std::vector<std::string> log;
};

class move_lists : public ::testing::TestWithParam<list_case> {};

TEST_P(move_lists, add_what_has_arrived_and_keep_the_rest_in_order) {
    const list_case& c = GetParam();
    defence_fixture f;
    f.store.setString("northmove", c.moves);
    f.store.setString("northmovetime", c.times);
    f.pass(c.E);
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 250 + c.joined);
    EXPECT_EQ(f.store.getString("northmove"), c.moves_after);
    EXPECT_EQ(f.store.getString("northmovetime"), c.times_after);
    EXPECT_THAT(f.log_lines(), ElementsAreArray(c.log));
}

// In the first case E is 150, so only the entry due at 100 arrives: 250 + 50 = 300 guards, with
// "50,30" and "300,400" left. The closing line counts the entries read, 3, not the 2 that remain.
// With one or none left there is no closing line. The last case has an entry due exactly at E,
// which stays.
INSTANTIATE_TEST_SUITE_P(
    defence_movements, move_lists,
    ::testing::Values(list_case{"one_of_three_arrives",
                                "50,30,50",
                                "300,400,100",
                                150,
                                50,
                                "50,30",
                                "300,400",
                                {"northmove: 50", "northmovetime: 300", "northmove: 30", "northmovetime: 400",
                                 "northmove: 50", "northmovetime: 100", "3 GIGACOUNT END"}},
                      list_case{"two_arrive_together",
                                "100,200",
                                "500,500",
                                501,
                                300,
                                "",
                                "",
                                {"northmove: 100", "northmovetime: 500", "northmove: 200", "northmovetime: 500"}},
                      list_case{"two_of_three_arrive_leaving_a_single_value",
                                "50,30,50",
                                "100,400,120",
                                150,
                                100,
                                "30",
                                "400",
                                {"northmove: 50", "northmovetime: 100", "northmove: 30", "northmovetime: 400",
                                 "northmove: 50", "northmovetime: 120"}},
                      list_case{"none_arrives",
                                "7,8",
                                "900,150",
                                150,
                                0,
                                "7,8",
                                "900,150",
                                {"northmove: 7", "northmovetime: 900", "northmove: 8", "northmovetime: 150",
                                 "2 GIGACOUNT END"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Every wall starts at 250, so east ends at 250 + 2 + 3 = 255, west at 250 + 4 + 5 = 259 and south
// at 250 + 9 = 259. South's single movement writes no lines, so the expected log goes straight
// from east to west.
TEST(defence_movements, each_direction_fills_its_own_wall_in_the_order_north_east_south_west) {
    defence_fixture f;
    f.store.setString("westmove", "4,5");
    f.store.setString("westmovetime", "1,1");
    f.store.setString("eastmove", "2,3");
    f.store.setString("eastmovetime", "1,1");
    f.store.setString("southmove", "9");
    f.store.setString("southmovetime", "1");
    f.pass(10);
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 250);
    EXPECT_EQ(f.store.getInt("stationaryguardeast"), 255);
    EXPECT_EQ(f.store.getInt("stationaryguardsouth"), 259);
    EXPECT_EQ(f.store.getInt("stationaryguardwest"), 259);
    EXPECT_THAT(f.log_lines(), ElementsAre("eastmove: 2", "eastmovetime: 1", "eastmove: 3", "eastmovetime: 1",
                                           "westmove: 4", "westmovetime: 1", "westmove: 5", "westmovetime: 1"));
}

struct damaged_case {
    const char* name;
    const char* moves;
    const char* times;
    const char* warning_names;  // the key the warning must name, with its text
};

class damaged_lists : public ::testing::TestWithParam<damaged_case> {};

// Damage in one direction must change neither its lists nor its wall, and must not end the pass:
// east's 10 guards, due at minute 5, still arrive and make 260.
TEST_P(damaged_lists, are_left_as_they_are_with_a_warning_and_the_other_directions_still_move) {
    const damaged_case& c = GetParam();
    defence_fixture f;
    f.store.setString("northmove", c.moves);
    f.store.setString("northmovetime", c.times);
    f.store.setString("eastmove", "10");
    f.store.setString("eastmovetime", "5");
    f.pass(29000000);
    EXPECT_EQ(f.store.getString("northmove"), c.moves);
    EXPECT_EQ(f.store.getString("northmovetime"), c.times);
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 250);
    EXPECT_EQ(f.store.getInt("stationaryguardeast"), 260);
    const auto lines = f.log_lines();
    // East has a single movement and so logs nothing, which leaves the warning as the only line.
    // It also means that no entry lines may be written for a list that turns out to be damaged.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr("warning: "));
    EXPECT_THAT(lines[0], HasSubstr(c.warning_names));
}

// Lists of unequal length are reported with both keys; text that is not a plain number is reported
// with the key that holds it. An empty arrival list beside a non-empty move list counts as
// damaged, not as a length mismatch. 4294967296 is 2 to the power 32, one more than 32 bits can
// hold.
INSTANTIATE_TEST_SUITE_P(
    defence_movements, damaged_lists,
    ::testing::Values(
        damaged_case{"fewer_arrivals", "50,30", "300", "northmove (\"50,30\") and northmovetime (\"300\")"},
        damaged_case{"more_arrivals", "50", "300,400", "northmove (\"50\") and northmovetime (\"300,400\")"},
        damaged_case{"no_arrival", "50", "", "northmovetime is damaged (\"\")"},
        damaged_case{"a_letter", "50,3x", "1,2", "northmove is damaged (\"50,3x\")"},
        damaged_case{"an_empty_entry", "50,,30", "1,2,3", "northmove is damaged (\"50,,30\")"},
        damaged_case{"a_trailing_comma", "50,", "1,2", "northmove is damaged (\"50,\")"},
        damaged_case{"a_sign", "-5", "1", "northmove is damaged (\"-5\")"},
        damaged_case{"a_space", "5", " 1", "northmovetime is damaged (\" 1\")"},
        damaged_case{"past_32_bits", "5,1", "1,4294967296", "northmovetime is damaged (\"1,4294967296\")"}),
    [](const auto& p) { return std::string(p.param.name); });

// The move list decides whether a direction is looked at. Nothing against two arrivals is
// therefore not a length mismatch: no warning is logged and the arrival list stays.
TEST(defence_movements, an_empty_move_list_is_skipped_whatever_its_arrival_list_holds) {
    defence_fixture f;
    f.store.setString("southmovetime", "12,13");
    f.pass(29000000);
    EXPECT_EQ(f.store.getString("southmovetime"), "12,13");
    EXPECT_EQ(f.store.getInt("stationaryguardsouth"), 250);
    EXPECT_THAT(f.log_lines(), ElementsAre());
}

struct walking_group {
    std::int32_t amount;
    std::int32_t arrival;  // minutes after the pass's E; below 0: arrived
    int amount_zeros;      // leading zeros it is written with
    int arrival_zeros;
};

// Expects a value of 0 or more, since the zeros go in front of the whole text: written(7, 2) gives
// "007".
std::string written(std::int32_t value, int zeros) {
    return std::string(static_cast<std::size_t>(zeros), '0') + std::to_string(value);
}

// Lists written by hand or by an older game may hold numbers the game would
// not write ("007"): entries left on the way are kept exactly as written, the
// lines name them so, and a log that keeps no info lines changes nothing else.
RC_GTEST_PROP(defence_movements, entries_left_on_the_way_keep_their_letters, ()) {
    // The upper bounds of inRange are exclusive, so arrivals run from -40 to 39 and fall on both
    // sides of E, including exactly on it. The list is never empty, because an empty move list is
    // skipped altogether.
    const auto groups = *rc::gen::nonEmpty(rc::gen::container<std::vector<walking_group>>(
        rc::gen::build<walking_group>(rc::gen::set(&walking_group::amount, rc::gen::inRange<std::int32_t>(0, 100'000)),
                                      rc::gen::set(&walking_group::arrival, rc::gen::inRange<std::int32_t>(-40, 40)),
                                      rc::gen::set(&walking_group::amount_zeros, rc::gen::inRange(0, 4)),
                                      rc::gen::set(&walking_group::arrival_zeros, rc::gen::inRange(0, 3)))));
    const bool info_kept = *rc::gen::arbitrary<bool>();
    defence_fixture f;
    constexpr std::int32_t E = defence_fixture::start;
    // Has to come before the pass, whose info lines are the ones dropped.
    if (!info_kept) f.world.log.keep_from(platform::log_level::warning);

    // An empty list joins to "", the same text the keys hold once everything has arrived.
    const auto join = [](const std::vector<std::string>& texts) {
        std::string out;
        for (const std::string& t : texts) out += (out.empty() ? "" : ",") + t;
        return out;
    };
    // The model's expected outcome, built from the same groups as the stored lists.
    std::vector<std::string> moves, times, kept_moves, kept_times, lines;
    std::int32_t joined = 0;
    for (const walking_group& g : groups) {
        moves.push_back(written(g.amount, g.amount_zeros));
        times.push_back(written(E + g.arrival, g.arrival_zeros));
        lines.push_back("southmove: " + moves.back());
        lines.push_back("southmovetime: " + times.back());
        // Strictly less, as in the game: an arrival offset of 0 stays on the way.
        if (E + g.arrival < E) {
            joined += g.amount;
        } else {
            kept_moves.push_back(moves.back());
            kept_times.push_back(times.back());
        }
    }
    // The condition looks at what is left, the number at what was read: three groups with two left
    // give "3 GIGACOUNT END".
    if (kept_moves.size() > 1) lines.push_back(std::to_string(groups.size()) + " GIGACOUNT END");
    // A single movement is read without lines.
    if (groups.size() == 1 || !info_kept) lines.clear();

    f.store.setString("southmove", join(moves));
    f.store.setString("southmovetime", join(times));
    f.pass(E);
    RC_ASSERT(f.store.getString("southmove") == join(kept_moves));
    RC_ASSERT(f.store.getString("southmovetime") == join(kept_times));
    RC_ASSERT(f.store.getInt("stationaryguardsouth") == 250 + joined);
    RC_ASSERT(f.log_lines() == lines);
}

// The wall has room for only 647 more guards, so the first entry of 1000 already passes the limit.
// The count must stop at 2147483647 instead of wrapping to a negative number, and the second, huge
// entry must leave it there.
TEST(defence_movements, arrivals_stop_at_the_32_bit_limit) {
    defence_fixture f;
    f.store.setInt("stationaryguardnorth", 2'147'483'000);
    f.store.setString("northmove", "1000,2147483647");
    f.store.setString("northmovetime", "1,2");
    f.pass(10);
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 2'147'483'647);
}

}  // namespace
}  // namespace durnhollow
