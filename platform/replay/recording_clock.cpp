/*
 * Passes clock readings through from the inner clock and writes down the values the game gets.
 */
#include "platform/replay/recording_clock.h"

#include <string>

namespace platform {

std::int64_t recording_clock::unix_seconds() const {
    const std::int64_t seconds = inner_.unix_seconds();
    out_.write({"clock", {std::to_string(seconds)}, {}});
    return seconds;
}

std::tm recording_clock::local_time() const {
    const std::tm t = inner_.local_time();
    // The raw std::tm numbers go out in the order replaying_clock reads them: the year 2024 is
    // "124" and January is "0".
    out_.write({"local",
                {std::to_string(t.tm_year), std::to_string(t.tm_mon), std::to_string(t.tm_mday),
                 std::to_string(t.tm_hour), std::to_string(t.tm_min), std::to_string(t.tm_sec),
                 std::to_string(t.tm_wday), std::to_string(t.tm_yday), std::to_string(t.tm_isdst)},
                {}});
    return t;
}

}  // namespace platform
