#pragma once
#include <chrono>
#include <cstdint>

#include "app/timeserver/clock_speed.h"

namespace timeserver {

// The minute the server answers with: a start position, then the steady
// clock's elapsed time scaled by the speed. The steady clock, not the wall
// clock, so that a system clock step does not jump the game's time.
class minute_clock {
public:
    using steady = std::chrono::steady_clock;
    static constexpr std::int64_t nanoseconds_per_minute = 60'000'000'000;

    // start_minute plus into_minute (0 to under a minute) is where the served
    // time stands at origin. into_minute lets the default start follow the
    // real minute boundaries instead of lagging up to a minute behind them.
    minute_clock(std::int64_t start_minute, std::chrono::nanoseconds into_minute, clock_speed speed,
                 steady::time_point origin);

    // Starts at the real current minute, at the real position within it.
    static minute_clock from_system_time(clock_speed speed);

    // Whole minutes, rounded down; saturates at the 64-bit limit. A time
    // before origin counts as origin.
    std::int64_t minute_at(steady::time_point now) const;
    std::int64_t minute_now() const { return minute_at(steady::now()); }

    std::int64_t start_minute() const { return start_minute_; }
    const clock_speed& speed() const { return speed_; }

private:
    std::int64_t start_minute_;
    std::int64_t into_minute_ns_;
    clock_speed speed_;
    steady::time_point origin_;
};

}  // namespace timeserver
