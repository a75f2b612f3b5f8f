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

inline constexpr std::string_view wall_option_suffix = " Wall";

// "North Wall" and the others, kept here so that the rows can point at them.
struct wall_option_text {
    std::array<char, 16> chars{};
    std::size_t size = 0;
};

inline constexpr auto wall_option_texts = per_direction([](const direction& d) {
    wall_option_text out;
    for (const char c : d.name) out.chars[out.size++] = c;
    for (const char c : wall_option_suffix) out.chars[out.size++] = c;
    return out;
});

}  // namespace detail

inline constexpr auto guard_walls = per_direction([](const direction& d) {
    const detail::wall_option_text& option = detail::wall_option_texts[direction_index(d.name)];
    return guard_wall{std::string_view(option.chars.data(), option.size), store_key::composed("stationaryguard", d.key),
                      store_key::composed(d.key, "move"), store_key::composed(d.key, "movetime")};
});

// The row whose option text is `option`; null for any other text.
inline const guard_wall* find_guard_wall(std::string_view option) {
    for (const guard_wall& w : guard_walls) {
        if (w.option == option) return &w;
    }
    return nullptr;
}

}  // namespace durnhollow
