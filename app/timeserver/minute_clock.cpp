/*
 * Each answer is worked out afresh from the fixed origin, never from the previous answer, so
 * rounding does not build up however often the clock is asked. With nothing changed after
 * construction, threads can read it without a lock.
 */
#include "app/timeserver/minute_clock.h"

#include <algorithm>
#include <limits>

namespace timeserver {

namespace {
// Elapsed nanoseconds times a speed numerator needs about 123 bits at worst.
__extension__ typedef __int128 wide;
}  // namespace

// Out-of-range input is clamped, not refused: a negative start becomes minute 0, and into_minute
// stays below one full minute.
minute_clock::minute_clock(std::int64_t start_minute, std::chrono::nanoseconds into_minute, clock_speed speed,
                           steady::time_point origin)
    : start_minute_(std::max<std::int64_t>(start_minute, 0)),
      into_minute_ns_(std::clamp<std::int64_t>(into_minute.count(), 0, nanoseconds_per_minute - 1)),
      speed_(speed),
      origin_(origin) {}

minute_clock minute_clock::from_system_time(clock_speed speed) {
    const auto origin = steady::now();
    const std::int64_t since_epoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // 90 seconds since the epoch give minute 1 and 30 seconds into it.
    const std::int64_t minute = since_epoch / nanoseconds_per_minute;
    return minute_clock(minute, std::chrono::nanoseconds(since_epoch - minute * nanoseconds_per_minute), speed, origin);
}

std::int64_t minute_clock::minute_at(steady::time_point now) const {
    const std::int64_t elapsed_ns =
        std::max<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now - origin_).count(), 0);
    // (into + elapsed * speed) / minute, all in one exact fraction.
    const wide scaled =
        static_cast<wide>(into_minute_ns_) * speed_.denominator() + static_cast<wide>(elapsed_ns) * speed_.numerator();
    // From 30 s into a minute at speed 5/10, 60 s later: (30 * 10 + 60 * 5) / (60 * 10) = 1 minute
    // passed.
    const wide passed = scaled / (static_cast<wide>(nanoseconds_per_minute) * speed_.denominator());
    const wide limit = std::numeric_limits<std::int64_t>::max();
    // Added in 128 bits, so the sum cannot wrap before it is capped.
    const wide minute = static_cast<wide>(start_minute_) + passed;
    return static_cast<std::int64_t>(std::min(minute, limit));
}

}  // namespace timeserver
