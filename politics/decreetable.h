#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// The decrees' numbers: thresholds, costs, timers, the research gamble and
// the sixth decree of each ideology, with every text they show.
namespace decree_table {

// Decrees 1 to 3 trade stability; the thresholds keep it at 10 or more.
struct stability_trade {
    std::int32_t at_least;
    std::int32_t cost;
};
inline constexpr stability_trade requisition{30, 20};  // decree 1
inline constexpr stability_trade levy{20, 10};         // decree 2
inline constexpr stability_trade reform{60, 50};       // decree 3
inline constexpr std::string_view stability_too_low = "Stability too low to perform decision";

// Decree 1: resources now, its stability back after a day.
inline constexpr std::int32_t requisition_gain = 3000;
inline constexpr std::int32_t requisition_minutes = 1440;
// Decree 2: guards now.
inline constexpr std::int32_t levy_guards = 500;
// Decree 3: stability and a level of each building back after three days.
inline constexpr std::int32_t reform_minutes = 4320;

// Decrees 4 and 5 need this much food, wood and steel; only 4 pays it.
inline constexpr std::int32_t resources_needed = 5000;
inline constexpr std::int32_t repair_strength = 30;

// Decree 5: a draw from 1 to 99; a draw in no row fails.
struct research_prize {
    std::int32_t low, high;
    store_key technology;
    std::string_view toast;
};
inline constexpr std::int32_t research_draw_low = 1;
inline constexpr std::int32_t research_draw_high = 99;
inline constexpr std::array<research_prize, 3> research_prizes = {{
    {1, 9, "gascylinders", "gas cylinders unlocked!"},
    {11, 19, "ultrahardsteel", "ultrahard steel unlocked!"},
    {21, 29, "supportequipment", "support equipment unlocked!"},
}};
inline constexpr std::string_view research_failed = "Research failed";

// Decree 6, by ideology. The boosts last a day.
inline constexpr std::int32_t boost_minutes = 1440;
struct sixth_decree {
    std::string_view ideology;
    std::string_view decision6text;
    std::string_view toast;
};
inline constexpr sixth_decree collectivism{
    "Collectivism", "Levée en masse:\nif titans are at inner wall, transform all manpower into stationary guards",
    "Levée en masse! All manpower conscripted into stationary guard!"};
inline constexpr sixth_decree democracy{"Democracy", "Capitalism:\n200% economy boost for 24 hours",
                                        "Capitalism! Economical output is now 200%!"};
inline constexpr sixth_decree monarchy{"Monarchy", "Honorable spirit:\nfor 24 hours deal 3x damage to titans",
                                       "Honorable Spirit! All damage to titans is now tripled!"};
inline constexpr std::array<const sixth_decree*, 3> sixth_decrees = {&collectivism, &democracy, &monarchy};

// Every decree's toast but the low-stability one lasts this long.
inline constexpr float toast_seconds = 3.0f;
inline constexpr float refusal_seconds = 1.0f;

// The flags and buttons of decrees 1 to 6, and the arguments their buttons pass.
inline constexpr std::array<store_key, 6> issued = {"decision1", "decision2", "decision3",
                                                    "decision4", "decision5", "decision6"};
inline constexpr std::array<std::string_view, 6> arguments = {"one", "two", "three", "four", "five", "six"};

}  // namespace decree_table

}  // namespace durnhollow
