#include "platform/real/system_random.h"

namespace platform {

namespace {

std::mt19937 seeded_engine() {
    // A full seed sequence: one 32-bit seed would reach only a sliver of the states.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937(seed);
}

}  // namespace

system_random::system_random() : engine_(seeded_engine()) {}

std::int32_t system_random::range(std::int32_t low, std::int32_t high) {
    if (low > high) return low;
    return std::uniform_int_distribution<std::int32_t>(low, high)(engine_);
}

}  // namespace platform
