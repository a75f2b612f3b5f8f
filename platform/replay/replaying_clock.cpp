/*
 * Returns recorded clock readings in place of the device's. Both methods take the next line of
 * their kind and check it whole; when it is missing or malformed, they fall back on the last good
 * reading in seconds, so the game still gets a time after a departure.
 */
#include "platform/replay/replaying_clock.h"

#include <array>
#include <ctime>

namespace platform {

std::int64_t replaying_clock::unix_seconds() const {
    const record_line* line = in_.take("clock");
    if (line == nullptr) return last_;
    const auto seconds = line->integer(0);
    if (!seconds || line->fields.size() != 1) {
        in_.depart("a clock line that cannot be read: \"" + line->to_text() + "\"");
        return last_;
    }
    last_ = *seconds;
    return last_;
}

std::tm replaying_clock::local_time() const {
    std::tm out{};
    const record_line* line = in_.take("local");
    std::array<int, 9> parts{};
    if (line != nullptr) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto part = line->integer(i);
            // All nine fields must be there and fit an int; one bad field discards the whole line.
            if (!part || line->fields.size() != parts.size() || !std::in_range<int>(*part)) {
                in_.depart("a local time line that cannot be read: \"" + line->to_text() + "\"");
                line = nullptr;
                break;
            }
            parts[i] = static_cast<int>(*part);
        }
    }
    // The fallback is in UTC, as the recording gives no zone to apply. Before the first clock
    // reading last_ is 0, which is the start of 1970.
    if (line == nullptr) {
        const std::time_t t = static_cast<std::time_t>(last_);
        gmtime_r(&t, &out);
        return out;
    }
    out.tm_year = parts[0];
    out.tm_mon = parts[1];
    out.tm_mday = parts[2];
    out.tm_hour = parts[3];
    out.tm_min = parts[4];
    out.tm_sec = parts[5];
    out.tm_wday = parts[6];
    out.tm_yday = parts[7];
    out.tm_isdst = parts[8];
    return out;
}

}  // namespace platform
