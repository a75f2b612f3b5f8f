#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "state/keyschema.h"
#include "state/newgame.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

TEST(key_schema, lists_224_distinct_keys_and_the_ones_kept_across_a_restart) {
    std::set<std::string_view> names;
    std::set<std::string_view> kept;
    for (const auto& k : key_schema()) {
        names.insert(k.name);
        if (k.kept) kept.insert(k.name);
    }
    EXPECT_EQ(key_schema().size(), 224U);
    EXPECT_EQ(names.size(), 224U);
    EXPECT_EQ(kept, (std::set<std::string_view>{"prism", "age", "christmasmap2020", "capturesquads",
                                                "executionerfromhell", "deathsquads", "achievement1",
                                                "achievement2", "achievement3", "achievement4"}));
}

TEST(new_game, opening_the_main_screen_on_a_fresh_store_writes_the_whole_set_up) {
    testing::headless_game game;
    game.world.random.queue(2);  // crate to the east
    game.world.random.queue(4);  // outpost to the west
    game.world.random.queue(54321);
    game.world.random.queue(3);  // event order 3
    game.open("SampleScene 1");
    statestore& s = game.store();

    for (const auto& k : key_schema()) {
        if (k.setup != new_game_value::fixed) continue;
        if (k.kind == key_kind::text) {
            EXPECT_EQ(s.getString(k.name, "(absent)"), k.text) << k.name;
        } else {
            EXPECT_EQ(s.getInt(k.name, -12345), k.number) << k.name;
        }
    }
    EXPECT_EQ(s.getString("scoutcratelocation"), "East");
    EXPECT_EQ(s.getString("outpostlocation"), "West");
    EXPECT_EQ(s.getInt("referral"), 54321);
    const std::int32_t expected[10] = {4, 2, 8, 10, 7, 6, 3, 9, 1, 5};
    for (int day = 1; day <= 10; ++day) EXPECT_EQ(s.getInt("eventday" + std::to_string(day)), expected[day - 1]);
    // Nothing the set-up leaves alone is written, the clock included.
    for (const char* untouched : {"epochminutes", "lastepochminutes", "startepoch", "firearms", "capturesquads",
                                  "atwar", "prism", "stabilityextended"}) {
        EXPECT_FALSE(s.find(untouched).has_value()) << untouched;
    }
}

TEST(new_game, a_game_on_day_one_with_nothing_left_is_not_set_up_again) {
    testing::headless_game game;
    game.store().setInt("day", 1);
    game.open("SampleScene 1");
    EXPECT_EQ(game.store().getInt("food"), 0);
    EXPECT_FALSE(game.store().find("referral").has_value());
}

TEST(new_game, keeps_a_technology_carried_over_and_leaves_the_others_absent) {
    testing::headless_game game;
    game.store().setInt("capturesquads", 1);
    game.open("SampleScene 1");
    EXPECT_EQ(game.store().getInt("capturesquads"), 1);
    EXPECT_FALSE(game.store().find("firearms").has_value());
}

TEST(new_game, random_draws_always_give_a_listed_event_order_and_a_referral_in_range) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        platform::scripted_random random(seed);
        statestore s;
        set_up_new_game(s, random);
        const std::int32_t referral = s.getInt("referral");
        ASSERT_GE(referral, 10010);
        ASSERT_LT(referral, 99998);
        std::array<std::int32_t, 10> order{};
        for (int day = 1; day <= 10; ++day) order[day - 1] = s.getInt("eventday" + std::to_string(day));
        const bool listed = std::any_of(std::begin(event_orders), std::end(event_orders), [&](const auto& o) {
            return std::equal(order.begin(), order.end(), std::begin(o));
        });
        ASSERT_TRUE(listed) << "seed " << seed;
        for (const char* key : {"scoutcratelocation", "outpostlocation"}) {
            const std::string d = s.getString(key);
            ASSERT_TRUE(d == "North" || d == "East" || d == "South" || d == "West") << d;
        }
    }
}

TEST(new_game, every_listed_event_order_is_a_permutation_of_one_to_ten) {
    for (const auto& order : event_orders) {
        std::array<std::int32_t, 10> sorted{};
        std::copy(std::begin(order), std::end(order), sorted.begin());
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[i], i + 1);
    }
}

}  // namespace
}  // namespace durnhollow
