#pragma once
#include <cstdint>
#include <span>

#include "platform/random_source.h"
#include "platform/twister_engine.h"

namespace platform {

// Draws from a Mersenne twister seeded once from the system's entropy.
class system_random final : public random_source {
public:
    system_random();
    std::int32_t range(std::int32_t low, std::int32_t high) override;
    void ranges(std::span<const draw_range> asks, std::span<std::int32_t> out) override;

private:
    twister_engine engine_;
};

}  // namespace platform
