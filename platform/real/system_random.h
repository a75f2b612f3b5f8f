#pragma once
#include <cstdint>
#include <random>

#include "platform/random_source.h"

namespace platform {

// Draws from a Mersenne twister seeded once from the system's entropy.
class system_random final : public random_source {
public:
    system_random();
    std::int32_t range(std::int32_t low, std::int32_t high) override;

private:
    std::mt19937 engine_;
};

}  // namespace platform
