#pragma once
#include <cstdint>

namespace durnhollow {

// What no gain may take a counter past.
inline constexpr std::int32_t stability_cap = 100;
inline constexpr std::int32_t wall_cap = 100;

}  // namespace durnhollow
