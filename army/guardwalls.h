#pragma once
#include <array>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// The four walls as the army screen's wall dropdowns name them, with the keys
// of the guards standing there and of the groups walking there.
struct guard_wall {
    std::string_view option;  // matched exactly
    store_key guards;
    store_key moves;
    store_key arrivals;
};

inline constexpr std::array<guard_wall, 4> guard_walls = {{
    {"North Wall", "stationaryguardnorth", "northmove", "northmovetime"},
    {"East Wall", "stationaryguardeast", "eastmove", "eastmovetime"},
    {"South Wall", "stationaryguardsouth", "southmove", "southmovetime"},
    {"West Wall", "stationaryguardwest", "westmove", "westmovetime"},
}};

// The row whose option text is `option`; null for any other text.
inline const guard_wall* find_guard_wall(std::string_view option) {
    for (const guard_wall& w : guard_walls) {
        if (w.option == option) return &w;
    }
    return nullptr;
}

}  // namespace durnhollow
