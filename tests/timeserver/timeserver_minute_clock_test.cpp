/*
 * Checks a clock that serves scaled minutes and the parser for its speed, mostly from tables of
 * cases. A clock case gives its speed as text, so it goes through clock_speed::parse first, and a
 * refused speed ends the case before any clock is built. The served minute then follows from the
 * start minute, the offset into it, the speed and the time elapsed since a fixed origin. Only the
 * system time test reads the real clock, so the tables need no waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "app/timeserver/clock_speed.h"
#include "app/timeserver/minute_clock.h"

namespace {

using namespace std::chrono_literals;
using timeserver::clock_speed;
using timeserver::minute_clock;

constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

struct clock_case {
    const char* what;
    std::int64_t start;
    // How much of the start minute has already passed at the origin. With 59.5 s here and speed 1,
    // another 500 ms is enough to serve the next minute.
    std::chrono::nanoseconds into_minute;
    const char* speed;
    std::chrono::nanoseconds elapsed;
    std::int64_t expected;
};

class minute_clock_table : public testing::TestWithParam<clock_case> {};

TEST_P(minute_clock_table, serves_the_floored_scaled_minute) {
    const clock_case& c = GetParam();
    const auto speed = clock_speed::parse(c.speed);
    ASSERT_TRUE(speed) << c.speed;
    // A default time point stands in for "now": the result depends only on the difference from the
    // origin, so a case can span a year and still run at once.
    const auto origin = minute_clock::steady::time_point{};
    const minute_clock clock(c.start, c.into_minute, *speed, origin);
    EXPECT_EQ(clock.minute_at(origin + c.elapsed), c.expected) << c.what;
}

constexpr std::int64_t start = 29'000'000;

// Expected values are floored after scaling: 180 s at 0.333333333 is 59.99999994 s, still the
// start minute, while 30 s plus 15 s at speed 2 is exactly one minute. The last case waits about
// 153.7 million real minutes, which at a billionfold is some 1.5e17 served minutes. That is more
// than the 1e17 left below the maximum, so the clock must stop at int64_max, though the scaled
// nanoseconds are far beyond 64 bits.
INSTANTIATE_TEST_SUITE_P(
    cases, minute_clock_table,
    testing::Values(clock_case{"real time, at the start", start, 0s, "1", 0s, start},
                    clock_case{"real time, a nanosecond short of a minute", start, 0s, "1", 60s - 1ns, start},
                    clock_case{"real time, one minute", start, 0s, "1", 60s, start + 1},
                    clock_case{"real time, two hours", start, 0s, "1", 2h, start + 120},
                    clock_case{"fast, just short of a served minute", start, 0s, "60", 999ms, start},
                    clock_case{"fast, one second is a minute", start, 0s, "60", 1s, start + 1},
                    clock_case{"fast, an hour a second for a day", start, 0s, "3600", 24h, start + 3600 * 24 * 60},
                    clock_case{"half speed, just short", start, 0s, "0.5", 120s - 1ns, start},
                    clock_case{"half speed, two real minutes", start, 0s, "0.5", 120s, start + 1},
                    // 0.1 is not exact in binary floating point; 0.1 * 600 s must still be one minute.
                    clock_case{"a tenth, ten real minutes", start, 0s, "0.1", 600s, start + 1},
                    clock_case{"nine decimals, just under one", start, 0s, "0.333333333", 180s, start},
                    clock_case{"started late in the minute", start, 59500ms, "1", 500ms, start + 1},
                    clock_case{"started mid-minute, fast", start, 30s, "2", 15s, start + 1},
                    clock_case{"a time before the origin counts as the origin", start, 0s, "1", -5min, start},
                    clock_case{"fastest speed for a year", start, 0s, "1000000000", 365 * 24h,
                               start + 365LL * 24 * 60 * 1'000'000'000},
                    clock_case{"large start, real time", int64_max - 10, 0s, "1", 10min, int64_max},
                    clock_case{"saturates rather than wrapping", int64_max - 10, 0s, "1", 11min, int64_max},
                    clock_case{"fastest speed for the longest wait saturates", int64_max - 100'000'000'000'000'000, 59s,
                               "1000000000.999999999", std::chrono::nanoseconds(int64_max), int64_max}));

TEST(minute_clock, from_system_time_follows_the_real_minute) {
    // The real minute may turn while the test runs, so the served one is held between a reading
    // before and a reading after; comparing with a single reading would fail now and then.
    const auto before =
        std::chrono::duration_cast<std::chrono::minutes>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto clock = minute_clock::from_system_time(clock_speed::real_time());
    const auto served = clock.minute_now();
    const auto after =
        std::chrono::duration_cast<std::chrono::minutes>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_GE(served, before);
    EXPECT_LE(served, after);
}

// The fraction is expected as parsed, not in lowest terms: "0.5" is 5/10. Zeros at the end of the
// decimals are dropped first, so "2.50" is 25/10 and not 250/100.
struct speed_case {
    const char* text;
    std::int64_t numerator;
    std::int64_t denominator;  // 0: the text is refused
};

class clock_speed_table : public testing::TestWithParam<speed_case> {};

TEST_P(clock_speed_table, parses_plain_positive_decimals_only) {
    const speed_case& c = GetParam();
    const auto speed = clock_speed::parse(c.text);
    // A refused text leaves no speed to look into, so the case ends here, before the fraction is
    // read.
    if (c.denominator == 0) {
        EXPECT_FALSE(speed) << "'" << c.text << "' should be refused";
        return;
    }
    ASSERT_TRUE(speed) << "'" << c.text << "' should be taken";
    EXPECT_EQ(speed->numerator(), c.numerator) << c.text;
    EXPECT_EQ(speed->denominator(), c.denominator) << c.text;
}

// The edges come in pairs: nine decimals are taken and ten refused, 1000000000 is taken and
// 1000000001 refused. The upper limit is on the whole part, as the clock table also uses
// 1000000000.999999999.
INSTANTIATE_TEST_SUITE_P(cases, clock_speed_table,
                         testing::Values(speed_case{"1", 1, 1}, speed_case{"60", 60, 1}, speed_case{"0.5", 5, 10},
                                         speed_case{".25", 25, 100}, speed_case{"2.50", 25, 10}, speed_case{"7.", 7, 1},
                                         speed_case{"0.000000001", 1, 1'000'000'000},
                                         speed_case{"1000000000", 1'000'000'000, 1}, speed_case{"", 0, 0},
                                         speed_case{".", 0, 0}, speed_case{"0", 0, 0}, speed_case{"0.000", 0, 0},
                                         speed_case{"-1", 0, 0}, speed_case{"+1", 0, 0}, speed_case{"1e3", 0, 0},
                                         speed_case{"1.2.3", 0, 0}, speed_case{"fast", 0, 0}, speed_case{" 1", 0, 0},
                                         speed_case{"0.0000000001", 0, 0}, speed_case{"1000000001", 0, 0},
                                         speed_case{"99999999999", 0, 0}));

TEST(clock_speed, prints_back_as_decimal) {
    EXPECT_EQ(clock_speed::parse("60")->to_string(), "60");
    EXPECT_EQ(clock_speed::parse("0.5")->to_string(), "0.5");
    // The zero right after the point must survive: 12.0305 is 120305/10000, so the decimals have
    // to be padded to the four places of the denominator.
    EXPECT_EQ(clock_speed::parse("12.0305")->to_string(), "12.0305");
    EXPECT_EQ(clock_speed::parse("0.000000001")->to_string(), "0.000000001");
}

}  // namespace
