/*
 * Draws integers from platform::system_random, singly through range and in batches through ranges,
 * and checks bounds and coverage. Both tests gather drawn values in sets, so a set's size tells
 * how many different values came up. Coverage rests on enough rounds to make a missing value
 * practically impossible.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/real/system_random.h"

namespace {

TEST(system_random, draws_cover_the_whole_inclusive_range_and_nothing_else) {
    platform::system_random random;
    std::set<std::int32_t> seen;
    // With even draws, a given value of the five is missed with probability 0.8^2000, so a failure
    // is not bad luck.
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t value = random.range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);

    EXPECT_EQ(random.range(7, 7), 7);
    EXPECT_EQ(random.range(9, 3), 9);  // an empty range gives its low end
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    random.range(lowest, highest);  // the full range must not overflow
}

TEST(system_random, a_batch_keeps_each_draw_in_its_own_range) {
    platform::system_random random;
    const std::vector<platform::draw_range> asks = {
        {1, 3},
        {-2, 2},
        {7, 7},
        {9, 3},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
        {1, 19}};
    std::vector<std::int32_t> drawn(asks.size());
    std::vector<std::set<std::int32_t>> seen(asks.size());
    for (int round = 0; round < 500; ++round) {
        random.ranges(asks, drawn);
        for (std::size_t i = 0; i < asks.size(); ++i) {
            SCOPED_TRACE(i);
            const platform::draw_range& r = asks[i];
            if (r.high < r.low) {
                ASSERT_EQ(drawn[i], r.low);  // an empty range gives its low end
                continue;
            }
            ASSERT_GE(drawn[i], r.low);
            ASSERT_LE(drawn[i], r.high);
            seen[i].insert(drawn[i]);
        }
    }
    // The single value, the empty range and the full 32-bit range are left out, as their sets
    // would say nothing about coverage.
    EXPECT_EQ(seen[0].size(), 3u);
    EXPECT_EQ(seen[1].size(), 5u);
    EXPECT_EQ(seen[5].size(), 19u);
}

}  // namespace
