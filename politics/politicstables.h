#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/directions.h"
#include "state/storekey.h"

namespace durnhollow {

// One ideology: the stability it starts the city at (none: left as it is)
// and the highest conscription level it allows.
struct ideology_row {
    std::string_view name;
    bool sets_stability;
    std::int32_t stability;
    std::int32_t conscription_cap;
    std::string_view emblem;  // the emblem sprite over its button
};

inline constexpr std::array<ideology_row, 3> ideologies = {{
    {"Collectivism", true, 50, 5, "collectivismemblem"},
    {"Democracy", false, 0, 3, "democracyemblem"},
    {"Monarchy", true, 70, 5, "monarchyemblem"},
}};

// What any other stored ideology allows: only Democracy is held back.
inline constexpr std::int32_t conscription_cap_otherwise = 5;

inline const ideology_row* find_ideology(std::string_view name) {
    for (const ideology_row& row : ideologies) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// One conscription level: the argument its button sends and the manpower it
// brings. Every step costs the same stability.
struct conscription_row {
    std::string_view text;
    std::int32_t level;
    std::int32_t manpower;
};

inline constexpr std::array<conscription_row, 4> conscription_levels = {{
    {"2", 2, 3000},
    {"3", 3, 5000},
    {"4", 4, 10000},
    {"5", 5, 20000},
}};

inline constexpr std::int32_t conscription_stability_cost = 10;

inline const conscription_row* find_conscription_level(std::string_view text) {
    for (const conscription_row& row : conscription_levels) {
        if (row.text == text) return &row;
    }
    return nullptr;
}

// A reclaim party's odds by its size: it succeeds when the draw from 1 to 99
// is at most `succeeds_to` (plus the field engineers' bonus where it counts),
// and then from 1 to `most_returned` scouts come home. Compared from the top;
// a party below the last row never succeeds.
struct reclaim_odds {
    std::int32_t least_scouts;
    std::int32_t succeeds_to;
    bool engineers_help;
    std::int32_t most_returned;
};

inline constexpr std::array<reclaim_odds, 5> reclaim_table = {{
    {5000, 80, false, 2499},
    {4000, 60, true, 1999},
    {3000, 40, true, 1499},
    {2000, 30, true, 999},
    {1000, 20, true, 499},
}};

inline constexpr std::int32_t field_engineers_bonus = 20;
inline constexpr std::int32_t reclaim_minutes = 60;
// The strength of every wall of a ring just retaken.
inline constexpr std::int32_t retaken_wall = 30;

// The strength of each wall of the defended ring.
inline constexpr auto wall_strengths =
    per_direction([](const direction& d) { return store_key::composed("wall", d.key); });

inline const reclaim_odds* find_reclaim_odds(std::int32_t scouts) {
    for (const reclaim_odds& row : reclaim_table) {
        if (scouts >= row.least_scouts) return &row;
    }
    return nullptr;
}

}  // namespace durnhollow
