#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "core/directions.h"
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

namespace detail {

// "North Wall" and the others, kept here so that the rows can point at them.
inline constexpr auto wall_option_texts = per_direction([](const direction& d) { return spell({d.name, " Wall"}); });

}  // namespace detail

inline constexpr auto guard_walls = per_direction([](const direction& d) {
    return guard_wall{detail::wall_option_texts[direction_index(d.name)].view(),
                      store_key::composed("stationaryguard", d.key), store_key::composed(d.key, "move"),
                      store_key::composed(d.key, "movetime")};
});

// The row whose option text is `option`; null for any other text.
inline const guard_wall* find_guard_wall(std::string_view option) {
    for (const guard_wall& w : guard_walls) {
        if (w.option == option) return &w;
    }
    return nullptr;
}

}  // namespace durnhollow
