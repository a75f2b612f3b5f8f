#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "platform/real/system_random.h"

namespace {

TEST(system_random, draws_cover_the_whole_inclusive_range_and_nothing_else) {
    platform::system_random random;
    std::set<std::int32_t> seen;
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

}  // namespace
