/*
 * Takes one "random" line for each draw and returns its value if the game asks for the recorded
 * range, and low otherwise.
 */
#include "platform/replay/replaying_random.h"

#include <string>

namespace platform {

std::int32_t replaying_random::range(std::int32_t low, std::int32_t high) {
    const record_line* line = in_.take("random");
    if (line == nullptr) return low;
    const auto recorded_low = line->integer(0);
    const auto recorded_high = line->integer(1);
    const auto value = line->integer(2);
    // An unreadable bound equals no number, so it fails here too, as does a recorded 7 in a draw
    // from 1 to 6.
    if (recorded_low != low || recorded_high != high || !value || *value < low || *value > high) {
        in_.depart("the game draws from " + std::to_string(low) + " to " + std::to_string(high) +
                   " where the recording has \"" + line->to_text() + "\"");
        return low;
    }
    return static_cast<std::int32_t>(*value);
}

}  // namespace platform
