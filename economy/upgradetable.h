#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// One resource building: what its button sends, its keys, and the two
// resources it is paid in (the ones it does not produce).
struct upgrade_building {
    std::string_view action;
    store_key level;
    store_key inupgrade;
    store_key inupgradetime;
    store_key paid_first;
    store_key paid_second;
    store_key effective;        // this building's production per minute, as the tick left it
    std::string_view name;      // the description's opening words
    std::string_view finished;  // the notification's title
};

inline constexpr std::array<upgrade_building, 3> upgrade_buildings = {{
    {"farms", "foodfarms", "farmsinupgrade", "farmsinupgradetime", "wood", "steel", "foodeffective", "food farms",
     "Food Farms upgraded"},
    {"camps", "timbercamps", "campsinupgrade", "campsinupgradetime", "food", "steel", "woodeffective", "timber camps",
     "Timber Camps upgraded"},
    {"foundries", "steelfoundries", "foundriesinupgrade", "foundriesinupgradetime", "food", "wood", "steeleffective",
     "steel foundries", "Steel Foundries upgraded"},
}};

// Indexed by the level an upgrade reaches. Levels start at 1, so entries 0
// and 1 are never used; there is no entry past level 6.
inline constexpr std::array<std::int32_t, 7> upgrade_costs = {0, 0, 2000, 5000, 15000, 40000, 100000};
inline constexpr std::array<std::int32_t, 7> upgrade_waits = {0, 0, 180, 360, 720, 1440, 2880};
// The same waits in hours, as the economy screen shows them: each is whole.
inline constexpr auto upgrade_waits_in_hours = [] {
    constexpr std::int32_t minutes_an_hour = 60;
    std::array<std::int32_t, upgrade_waits.size()> hours{};
    for (std::size_t i = 0; i < hours.size(); ++i) {
        if (upgrade_waits[i] % minutes_an_hour != 0) throw "an upgrade wait the screen cannot show in whole hours";
        hours[i] = upgrade_waits[i] / minutes_an_hour;
    }
    return hours;
}();

inline const upgrade_building* find_upgrade_building(std::string_view action) {
    for (const upgrade_building& b : upgrade_buildings) {
        if (b.action == action) return &b;
    }
    return nullptr;
}

// Where an upgrade from `level` stands in the tables; none once the building
// is past the last entry (a decree can raise it there) or below the first.
inline std::optional<std::size_t> upgrade_index(std::int32_t level) {
    const std::int64_t reached = static_cast<std::int64_t>(level) + 1;
    if (reached < 0 || reached >= static_cast<std::int64_t>(upgrade_costs.size())) return std::nullopt;
    return static_cast<std::size_t>(reached);
}

}  // namespace durnhollow
