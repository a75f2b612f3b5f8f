#include "platform/real/system_random.h"

#include <random>

#include "platform/uniform_draw.h"

namespace platform {

namespace {

twister_engine seeded_engine() {
    // A full seed sequence: one 32-bit seed would reach only a sliver of the states.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return twister_engine(seed);
}

}  // namespace

system_random::system_random() : engine_(seeded_engine()) {}

std::int32_t system_random::range(std::int32_t low, std::int32_t high) {
    if (low > high) return low;
    return uniform_draw(engine_, low, high);
}

void system_random::ranges(std::span<const draw_range> asks, std::span<std::int32_t> out) {
    for (std::size_t i = 0; i < asks.size(); ++i) {
        const draw_range& r = asks[i];
        out[i] = r.low > r.high ? r.low : uniform_draw(engine_, r.low, r.high);
    }
}

}  // namespace platform
