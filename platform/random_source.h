#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// From low to high, both included: one draw asked for.
struct draw_range {
    std::int32_t low;
    std::int32_t high;
};

class random_source {
public:
    virtual ~random_source() = default;
    // A uniformly drawn whole number from low to high, both included.
    virtual std::int32_t range(std::int32_t low, std::int32_t high) = 0;
    // One draw for each range asked, in order, into `out` (as long as
    // `asks`): the same numbers as asking `range` for each in turn, for one
    // call where a loop draws several at a time.
    virtual void ranges(std::span<const draw_range> asks, std::span<std::int32_t> out) {
        for (std::size_t i = 0; i < asks.size(); ++i) out[i] = range(asks[i].low, asks[i].high);
    }
};

}  // namespace platform
