#pragma once
#include <cstdint>
#include <string>

namespace durnhollow {

// What a panel shows for a run that completes at `done`: minutes in the last
// hour (zero or less once due but not yet completed by the tick), whole
// hours before that.
inline std::string time_left_text(std::int32_t done, std::int32_t epochminutes) {
    const std::int64_t minutes_left = static_cast<std::int64_t>(done) - epochminutes;
    return minutes_left <= 60 ? std::to_string(minutes_left) + " minutes left"
                              : std::to_string(minutes_left / 60) + " hours left";
}

}  // namespace durnhollow
