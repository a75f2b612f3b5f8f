#pragma once
#include <cstdint>

namespace durnhollow {

// The minutes one full pass of the tick works on.
struct tick_pass {
    std::int32_t E = 0;  // "epochminutes" at the start of the pass
    std::int32_t L = 0;  // "lastepochminutes" at the start of the pass
    // E - L. Wide, because two 32-bit minutes can lie further apart than a
    // 32-bit count reaches.
    std::int64_t M = 0;
};

}  // namespace durnhollow
