#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// The decrees' numbers: thresholds, costs, timers, the research gamble and
// the sixth decree of each ideology, with every text they show.
namespace decree_table {

// The flags and buttons of decrees 1 to 6, and the arguments their buttons pass.
inline constexpr std::array<store_key, 6> issued = {"decision1", "decision2", "decision3",
                                                    "decision4", "decision5", "decision6"};
inline constexpr std::array<std::string_view, 6> arguments = {"one", "two", "three", "four", "five", "six"};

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

// What a decree adds to one counter.
struct decree_gain {
    store_key key;
    std::int32_t amount;
};

// A decree that gives its stability back: its flag, its minute and how long
// until the tick gives it.
struct decree_check {
    store_key flag;
    store_key minute;
    std::int32_t minutes;
};

// Decrees 1 to 3, one row each: the stability they need and pay, what they
// bring at once, and for those with a check, their stability back (the cost
// paid) and what else comes with it.
struct stability_decree {
    std::string_view argument;
    store_key issued;
    stability_trade trade;
    std::span<const decree_gain> now;
    const decree_check* check;  // null: nothing comes back
    std::span<const decree_gain> back;
};

inline constexpr std::array<decree_gain, 3> requisition_gains = {{
    {"food", requisition_gain},
    {"wood", requisition_gain},
    {"steel", requisition_gain},
}};
inline constexpr std::array<decree_gain, 1> levy_gains = {{{"stationaryguard", levy_guards}}};
inline constexpr std::array<decree_gain, 3> reform_returns = {{
    {"foodfarms", 1},
    {"timbercamps", 1},
    {"steelfoundries", 1},
}};
inline constexpr decree_check requisition_check{"decision1check", "decision1checktime", requisition_minutes};
inline constexpr decree_check reform_check{"decision3check", "decision3checktime", reform_minutes};

inline constexpr std::array<stability_decree, 3> stability_decrees = {{
    {arguments[0], issued[0], requisition, requisition_gains, &requisition_check, {}},
    {arguments[1], issued[1], levy, levy_gains, nullptr, {}},
    {arguments[2], issued[2], reform, {}, &reform_check, reform_returns},
}};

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

// Decree 6, by ideology. The boosts last a day: the flag and the boost are
// set together and the tick clears both at the end minute.
inline constexpr std::int32_t boost_minutes = 1440;
struct timed_boost {
    store_key flag;
    store_key ends;
    store_key boost;
};
inline constexpr timed_boost capitalism{"capitalism", "capitalismendtime", "capitalismboost"};
inline constexpr timed_boost honorable_spirit{"honorablespirit", "honorablespiritendtime", "honorablespiritboost"};
inline constexpr std::array<const timed_boost*, 2> timed_boosts = {&capitalism, &honorable_spirit};

struct sixth_decree {
    std::string_view ideology;
    std::string_view decision6text;
    std::string_view toast;
    const timed_boost* boost;  // null: the conscription of all manpower
};
inline constexpr sixth_decree collectivism{
    "Collectivism", "Levée en masse:\nif titans are at inner wall, transform all manpower into stationary guards",
    "Levée en masse! All manpower conscripted into stationary guard!", nullptr};
inline constexpr sixth_decree democracy{"Democracy", "Capitalism:\n200% economy boost for 24 hours",
                                        "Capitalism! Economical output is now 200%!", &capitalism};
inline constexpr sixth_decree monarchy{"Monarchy", "Honorable spirit:\nfor 24 hours deal 3x damage to titans",
                                       "Honorable Spirit! All damage to titans is now tripled!", &honorable_spirit};
inline constexpr std::array<const sixth_decree*, 3> sixth_decrees = {&collectivism, &democracy, &monarchy};

// Every decree's toast but the low-stability one lasts this long.
inline constexpr float toast_seconds = 3.0f;
inline constexpr float refusal_seconds = 1.0f;

}  // namespace decree_table

}  // namespace durnhollow
