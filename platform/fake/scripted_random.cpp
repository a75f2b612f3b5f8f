/*
 * Serves single draws and batches from the script's queue or the seeded generator. A queued value
 * uses up no generator draw, so the generator's sequence resumes where it stood.
 */
#include "platform/fake/scripted_random.h"

#include <algorithm>
#include <utility>

#include "platform/uniform_draw.h"

namespace platform {

std::int32_t scripted_random::range(std::int32_t low, std::int32_t high) {
    // An empty range gives low and takes nothing from the queue or the generator.
    if (high < low) return low;
    if (!queued_.empty()) {
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        if (value < low || value > high) {
            // The first misfit is kept until take_error(). The draw still returns a usable value:
            // a queued 9 for 1 to 6 gives 6.
            if (error_.empty()) {
                error_ = "draw " + std::to_string(value) + " is outside the range " + std::to_string(low) + " to " +
                         std::to_string(high) + " that was asked for";
            }
            return std::clamp(value, low, high);
        }
        return value;
    }
    return uniform_draw(generator_, low, high);
}

void scripted_random::ranges(std::span<const draw_range> asks, std::span<std::int32_t> out) {
    // A script's values are taken one by one, as a script may end midway.
    if (!queued_.empty()) {
        random_source::ranges(asks, out);
        return;
    }
    // out needs room for at least as many values as there are asks.
    for (std::size_t i = 0; i < asks.size(); ++i) {
        const draw_range& r = asks[i];
        out[i] = r.high < r.low ? r.low : uniform_draw(generator_, r.low, r.high);
    }
}

std::string scripted_random::take_error() {
    return std::exchange(error_, {});
}

}  // namespace platform
