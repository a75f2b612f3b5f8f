/*
 * Checks what a new game writes to the store and which keys a reset carries over. The main test
 * queues the random draws, opens the main screen on a fresh store and compares every key found
 * there with a table written out by hand. Other tests call set_up_new_game directly with seeded or
 * wild random sources, to show that each draw still ends on a listed direction and event order.
 * The rest look at the key table, draw_index and the event orders on their own.
 */
#include "state/newgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "state/drawindex.h"
#include "state/keyschema.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

// insert() reports false for a name already in the set, which catches a doubled row. The kept
// names are compared as whole sets, so one too many fails just like one missing.
TEST(key_schema, names_every_key_once_and_keeps_exactly_the_carried_over_ones) {
    std::set<std::string_view> names;
    std::set<std::string_view> kept;
    for (const auto& k : key_schema()) {
        EXPECT_TRUE(names.insert(k.name).second) << "twice in the table: " << k.name;
        if (k.kept) kept.insert(k.name);
    }
    EXPECT_EQ(kept, (std::set<std::string_view>{"prism", "age", "christmasmap2020", "capturesquads",
                                                "executionerfromhell", "deathsquads", "achievement1", "achievement2",
                                                "achievement3", "achievement4"}));
}

// The starting values of a new game, written out here by
// hand and not read from the key table, so that a wrong row there shows.
struct starting_value {
    const char* key;
    // Compared only when text is null; the rows with a text carry 0 here.
    std::int32_t number;
    const char* text;  // null for an integer key
};

constexpr const char* nothing_found = "Nothing to report, try sending an expedition with your scouts";

// The drawn keys, such as "referral" and "eventday1" to "eventday10", have no row here, as their
// values depend on the random source. The test below checks them apart.
const starting_value new_game_values[] = {
    {"food", 5000, nullptr},
    {"wood", 5000, nullptr},
    {"steel", 5000, nullptr},
    {"population", 100000, nullptr},
    {"manpower", 1000, nullptr},
    {"stability", 100, nullptr},
    {"day", 1, nullptr},
    {"foodfarms", 1, nullptr},
    {"timbercamps", 1, nullptr},
    {"steelfoundries", 1, nullptr},
    {"wall", 0, "outer"},
    {"wallnorth", 100, nullptr},
    {"walleast", 100, nullptr},
    {"wallsouth", 100, nullptr},
    {"wallwest", 100, nullptr},
    {"preparetitans", 1, nullptr},
    {"militarypolice", 1000, nullptr},
    {"scoutinglegion", 100, nullptr},
    {"stationaryguard", 0, nullptr},
    {"stationaryguardnorth", 250, nullptr},
    {"stationaryguardeast", 250, nullptr},
    {"stationaryguardsouth", 250, nullptr},
    {"stationaryguardwest", 250, nullptr},
    {"policenorth", 0, nullptr},
    {"policeeast", 0, nullptr},
    {"policesouth", 0, nullptr},
    {"policewest", 0, nullptr},
    {"northmove", 0, ""},
    {"eastmove", 0, ""},
    {"southmove", 0, ""},
    {"westmove", 0, ""},
    {"northmovetime", 0, ""},
    {"eastmovetime", 0, ""},
    {"southmovetime", 0, ""},
    {"westmovetime", 0, ""},
    {"expedition", 0, nullptr},
    {"gunpowder", 0, nullptr},
    {"scoutcrate", 0, nullptr},
    {"scoutoutpost", 0, nullptr},
    {"expedition1", 0, nullptr},
    {"expedition2", 0, nullptr},
    {"expedition3", 0, nullptr},
    {"expedition1returntime", 0, nullptr},
    {"expedition2returntime", 0, nullptr},
    {"expedition3returntime", 0, nullptr},
    {"gascylinders", 0, nullptr},
    {"ultrahardsteel", 0, nullptr},
    {"vme", 0, nullptr},
    {"cavalry", 0, nullptr},
    {"flaregun", 0, nullptr},
    {"wallmountedartillery", 0, nullptr},
    {"scoutingtowers", 0, nullptr},
    {"portablemedkits", 0, nullptr},
    {"supportequipment", 0, nullptr},
    {"gunpowderresearched", 0, nullptr},
    {"gascylinders2", 0, nullptr},
    {"handle", 0, nullptr},
    {"detectionsquads", 0, nullptr},
    {"fieldengineers", 0, nullptr},
    {"raincoat", 0, nullptr},
    {"form1", 0, nullptr},
    {"form2", 0, nullptr},
    {"form3", 0, nullptr},
    {"recruitmentcamp", 0, nullptr},
    {"trainingdevices", 0, nullptr},
    {"expedition1report", 0, nothing_found},
    {"expedition2report", 0, nothing_found},
    {"expedition3report", 0, nothing_found},
    {"ideology", 0, "Democracy"},
    {"ideologychosen", 0, nullptr},
    {"conscription", 1, nullptr},
    {"tutorialstep", 0, nullptr},
    {"totaltitanskilled", 0, nullptr},
    {"eventday1done", 0, nullptr},
    {"eventday2done", 0, nullptr},
    {"eventday3done", 0, nullptr},
    {"eventday4done", 0, nullptr},
    {"eventday5done", 0, nullptr},
    {"eventday6done", 0, nullptr},
    {"eventday7done", 0, nullptr},
    {"eventday8done", 0, nullptr},
    {"eventday9done", 0, nullptr},
    {"eventday10done", 0, nullptr},
};

TEST(new_game, opening_the_main_screen_on_a_fresh_store_writes_the_whole_set_up) {
    testing::headless_game game;
    // The draws are queued before the opening, which uses them up in this order: crate, outpost,
    // referral, event order. A draw added or moved in the set-up would shift all those after it.
    game.world.random.queue(2);  // crate to the east
    game.world.random.queue(4);  // outpost to the west
    game.world.random.queue(54321);
    game.world.random.queue(3);  // event order 3
    game.open("SampleScene 1");
    statestore& s = game.store();

    // Gathers every key the set-up may write, beginning with three drawn ones that have no row in
    // the table. The last loop holds the store against it to find extras.
    std::set<std::string> written = {"scoutcratelocation", "outpostlocation", "referral"};
    for (const auto& [key, number, text] : new_game_values) {
        written.insert(key);
        const auto stored = s.find(key);
        ASSERT_TRUE(stored.has_value()) << key;
        // std::get throws when the value is of the other type, so a number stored as text fails
        // here too.
        if (text != nullptr) {
            EXPECT_EQ(std::get<std::string>(*stored), text) << key;
        } else {
            EXPECT_EQ(std::get<std::int32_t>(*stored), number) << key;
        }
    }
    EXPECT_EQ(s.getString("scoutcratelocation"), "East");
    EXPECT_EQ(s.getString("outpostlocation"), "West");
    EXPECT_EQ(s.getInt("referral"), 54321);
    // Day d has the event at index d - 1: day 1 gets event 4 and day 3 gets event 8.
    const std::int32_t expected[10] = {4, 2, 8, 10, 7, 6, 3, 9, 1, 5};
    for (int day = 1; day <= 10; ++day) {
        EXPECT_EQ(s.getInt("eventday" + std::to_string(day)), expected[day - 1]);
        written.insert("eventday" + std::to_string(day));
    }
    // Nothing else is written: not the clock, not the wave, not the carried-over technologies.
    for (const auto& key : s.sorted_keys()) EXPECT_TRUE(written.contains(key)) << "written by the set-up: " << key;
}

// An answer counts from one and the index from zero, so 3 gives 2. Answers outside 1 to 4 go to
// the nearer end: 5 gives 3 and -1000 gives 0. INT32_MIN is among the cases because taking one off
// it would overflow 32 bits.
TEST(draw_index, stays_inside_its_table_whatever_the_source_answers) {
    // Ignores the bounds it is asked for, as a faulty source might.
    struct answering : platform::random_source {
        std::int32_t range(std::int32_t /*low*/, std::int32_t /*high*/) override { return answer; }
        std::int32_t answer = 0;
    } random;
    const std::pair<std::int32_t, std::size_t> cases[] = {{-1000, 0}, {0, 0}, {1, 0},         {3, 2},
                                                          {4, 3},     {5, 3}, {INT32_MAX, 3}, {INT32_MIN, 0}};
    for (const auto& [answer, index] : cases) {
        random.answer = answer;
        EXPECT_EQ(draw_index(random, 4), index) << answer;
    }
}

TEST(new_game, draws_outside_their_range_still_pick_a_listed_direction_and_event_order) {
    struct wild_random : platform::random_source {
        // Answers -1000, 1000, -1000 and so on in turn, so the draws miss their range on both
        // sides.
        std::int32_t range(std::int32_t /*low*/, std::int32_t /*high*/) override { return next++ % 2 ? 1000 : -1000; }
        std::int32_t next = 0;
    } random;
    statestore s;
    set_up_new_game(s, random);
    for (const char* key : {"scoutcratelocation", "outpostlocation"}) {
        const std::string d = s.getString(std::string(key));
        EXPECT_TRUE(d == "North" || d == "East" || d == "South" || d == "West") << d;
    }
    EXPECT_GE(s.getInt("eventday1"), 1);
    EXPECT_LE(s.getInt("eventday1"), 10);
}

// The stored day alone marks a game as set up. Running out of food on day one must not bring the
// starting 5000 back, and the absent referral shows that the set-up did not run.
TEST(new_game, a_game_on_day_one_with_nothing_left_is_not_set_up_again) {
    testing::headless_game game;
    game.store().setInt("day", 1);
    game.open("SampleScene 1");
    EXPECT_EQ(game.store().getInt("food"), 0);
    EXPECT_FALSE(game.store().find("referral").has_value());
}

// There is no day in the store, so the set-up does run, yet it leaves the technology at 1. One the
// player never had stays absent rather than being written as 0.
TEST(new_game, keeps_a_technology_carried_over_and_leaves_the_others_absent) {
    testing::headless_game game;
    game.store().setInt("capturesquads", 1);
    game.open("SampleScene 1");
    EXPECT_EQ(game.store().getInt("capturesquads"), 1);
    EXPECT_FALSE(game.store().find("firearms").has_value());
}

TEST(new_game, random_draws_always_give_a_listed_event_order_and_a_referral_in_range) {
    // The seeds are fixed and an ASSERT ends the test at the first bad one, which the event
    // order's message names.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        platform::scripted_random random(seed);
        statestore s;
        set_up_new_game(s, random);
        const std::int32_t referral = s.getInt("referral");
        ASSERT_GE(referral, 10010);
        // The upper bound is exclusive: 99997 is the highest referral allowed.
        ASSERT_LT(referral, 99998);
        std::array<std::int32_t, 10> order{};
        for (int day = 1; day <= 10; ++day) order[day - 1] = s.getInt("eventday" + std::to_string(day));
        // The ten days are compared with each listed order as a whole, so a mix of two orders
        // would not pass. std::equal reads ten entries from the listed one, which must therefore
        // have that many.
        const bool listed = std::any_of(std::begin(event_orders), std::end(event_orders), [&](const auto& o) {
            return std::equal(order.begin(), order.end(), std::begin(o));
        });
        ASSERT_TRUE(listed) << "seed " << seed;
        for (const char* key : {"scoutcratelocation", "outpostlocation"}) {
            const std::string d = s.getString(std::string(key));
            ASSERT_TRUE(d == "North" || d == "East" || d == "South" || d == "West") << d;
        }
    }
}

// Sorting a copy leaves the shared table as it is. A sorted order that reads 1, 2, 3 up to 10 has
// each event exactly once, so no event is repeated or left out within the ten days.
TEST(new_game, every_listed_event_order_is_a_permutation_of_one_to_ten) {
    for (const auto& order : event_orders) {
        std::array<std::int32_t, 10> sorted{};
        // The copy has ten slots, so no listed order may be longer than that.
        std::copy(std::begin(order), std::end(order), sorted.begin());
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[i], i + 1);
    }
}

}  // namespace
}  // namespace durnhollow
