#pragma once
#include <cstdint>
#include <limits>

namespace durnhollow {

// Stored integers are 32-bit. Sums and products that could leave that range
// stop at its limits instead of wrapping: a long absence must never turn a
// large harvest into a small one.
inline std::int32_t saturate(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

inline std::int32_t saturating_add(std::int32_t a, std::int64_t b) {
    // b is at most 64-bit; a + b cannot overflow 64 bits unless b is near
    // its own limits, which no caller passes, but stay exact anyway.
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int32_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int32_t>::min();
    return saturate(static_cast<std::int64_t>(a) + b);
}

// 64-bit product that stops at the 64-bit limits.
inline std::int64_t saturating_multiply(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return out;
}

}  // namespace durnhollow
