#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/random_source.h"

namespace durnhollow {

// A draw from 1 to n used as an index into a table of n: whatever the random
// source answers, the index stays inside the table.
inline std::size_t draw_index(platform::random_source& random, std::size_t n) {
    const auto high = static_cast<std::int32_t>(n);
    return static_cast<std::size_t>(std::clamp(random.range(1, high), 1, high) - 1);
}

}  // namespace durnhollow
