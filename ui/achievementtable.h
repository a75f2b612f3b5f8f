#pragma once
#include <array>
#include <cstdint>

#include "state/storekey.h"

namespace durnhollow {

// Each achievement: its award flag, and the key whose value earns it.
struct achievement_rule {
    store_key flag;
    store_key stat;
    std::int32_t threshold;
    bool exactly;  // the value must equal the threshold; otherwise reach it
};

inline constexpr std::int32_t achievement_prisms = 50;

inline constexpr std::array<achievement_rule, 4> achievement_rules = {{
    {"achievement1", "day", 14, false},  // day 14 or later
    {"achievement2", "totaltitanskilled", 3000, false},
    {"achievement3", "vme", 1, true},
    {"achievement4", "gunpowderresearched", 1, true},
}};

}  // namespace durnhollow
