/*
 * Draws from the inner source and records the bounds with the value, so a recording shows what was
 * asked.
 */
#include "platform/replay/recording_random.h"

#include <string>

namespace platform {

std::int32_t recording_random::range(std::int32_t low, std::int32_t high) {
    const std::int32_t value = inner_.range(low, high);
    out_.write({"random", {std::to_string(low), std::to_string(high), std::to_string(value)}, {}});
    return value;
}

}  // namespace platform
