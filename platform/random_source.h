#pragma once
#include <cstdint>

namespace platform {

class random_source {
public:
    virtual ~random_source() = default;
    // A uniformly drawn whole number from low to high, both included.
    virtual std::int32_t range(std::int32_t low, std::int32_t high) = 0;
};

}  // namespace platform
