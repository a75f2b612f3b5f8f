#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// What every new day brings from `first_bonus_day` on: `amount` more of
// `gives` while `needs` holds at least `at_least` (a flag: while it reads
// `at_least` exactly).
struct daily_bonus {
    store_key needs;
    std::int32_t at_least;
    store_key gives;
    std::int32_t amount;

    bool earned_by(std::int32_t held) const {
        return needs.known_row()->kind == key_kind::flag ? held == at_least : held >= at_least;
    }
};

inline constexpr std::int32_t first_bonus_day = 3;

// In the order they are paid.
inline constexpr std::array<daily_bonus, 2> daily_bonuses = {{
    {"age", 2, "prism", 10},
    {"recruitmentcamp", 1, "manpower", 500},
}};

// The bonus that `needs` earns; the compiler refuses a key no row needs.
consteval const daily_bonus& daily_bonus_of(std::string_view needs) {
    for (const daily_bonus& b : daily_bonuses) {
        if (b.needs.name() == needs) return b;
    }
    throw "no daily bonus needs that key";
}

}  // namespace durnhollow
