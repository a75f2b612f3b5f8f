#include "platform/fake/scripted_random.h"

#include <algorithm>
#include <utility>

namespace platform {

std::int32_t scripted_random::range(std::int32_t low, std::int32_t high) {
    if (high < low) return low;
    if (!queued_.empty()) {
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        if (value < low || value > high) {
            if (error_.empty()) {
                error_ = "draw " + std::to_string(value) + " is outside the range " + std::to_string(low) + " to " +
                         std::to_string(high) + " that was asked for";
            }
            return std::clamp(value, low, high);
        }
        return value;
    }
    return std::uniform_int_distribution<std::int32_t>(low, high)(generator_);
}

std::string scripted_random::take_error() {
    return std::exchange(error_, {});
}

}  // namespace platform
