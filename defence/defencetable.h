#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/caps.h"
#include "core/directions.h"
#include "state/storekey.h"

namespace durnhollow {

// The defence's constant data: directions and their keys, battle odds, wave
// sizes and delays, and the texts the player sees.

struct wave_direction {
    std::string_view name;  // as stored in "titanlocation"
    store_key guards;       // guards standing on that wall
    store_key wall;         // that wall's strength on the defended ring
    store_key move;         // guard amounts on their way there
    store_key movetime;     // their arrival minutes
};

// In the order movements are taken and directions are drawn (1 to 4).
inline constexpr auto wave_directions = per_direction([](const direction& d) {
    return wave_direction{d.name, store_key::composed("stationaryguard", d.key), store_key::composed("wall", d.key),
                          store_key::composed(d.key, "move"), store_key::composed(d.key, "movetime")};
});

inline const wave_direction* find_wave_direction(std::string_view name) {
    for (const auto& d : wave_directions) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

// A technology that kills `kills` titans in a guard battle step when a draw
// from 1 to `out_of` comes up 2.
struct battle_chance {
    store_key flag;
    std::int32_t out_of;
    std::int32_t kills;
};

inline constexpr std::array<battle_chance, 5> battle_chances = {{
    {"ultrahardsteel", 10, 1},
    {"vme", 10, 1},
    {"flaregun", 19, 1},
    {"wallmountedartillery", 4, 1},
    {"capturesquads", 4, 2},
}};
inline constexpr std::int32_t lucky_draw = 2;

// The executioners finish a wave of this many titans or fewer in one blow.
inline constexpr std::int32_t executioner_reach = 14;
inline constexpr std::int32_t executioner_kills = 14;
inline constexpr std::int32_t honorable_spirit_kills = 5;
inline constexpr std::int32_t guards_lost_most = 3;     // per step, drawn from 1
inline constexpr std::int32_t titans_lost_to_wall = 5;  // per step, the wall losing 1

inline constexpr std::int32_t fresh_wall = wall_cap;

inline constexpr std::int32_t titans_per_day_least = 150;
inline constexpr std::int32_t titans_per_day_most = 249;
inline constexpr std::int32_t wave_delay_least = 360;
inline constexpr std::int32_t wave_delay_most = 959;
// The notification comes this long before the wave attacks.
inline constexpr std::int32_t warning_minutes = 10;
// The minute the game first tells of a wave that attacks at `attack`.
inline std::int64_t wave_warned_minute(std::int32_t attack) {
    return static_cast<std::int64_t>(attack) - warning_minutes;
}

inline constexpr std::int32_t first_wave_titans = 20;
inline constexpr std::int32_t first_wave_delay_least = 3;
inline constexpr std::int32_t first_wave_delay_most = 5;

// A beaten wave leaves prisms behind 19 times in 99, from day 2 on.
inline constexpr std::int32_t prize_draw_most = 99;
inline constexpr std::int32_t prize_draw_wins = 19;
inline constexpr std::int32_t prize_first_day = 2;
inline constexpr std::int32_t prisms_per_day = 5;

inline constexpr std::string_view wave_title = "Titan Wave incoming";
inline constexpr std::string_view wave_text =
    "Scouting towers have detected a horde of titans incoming, time to prepare defences!";
inline constexpr std::string_view prize_before = "You found ";
inline constexpr std::string_view prize_after = " prisms!";

inline constexpr std::string_view perished_before = "Humanity has perished, you survived for ";
inline constexpr std::string_view perished_after = " days";
inline constexpr float perished_seconds = 5.0f;
inline constexpr double perished_wait = 6.0;
inline constexpr std::string_view reset_text = "Humanity will now be reset ";
inline constexpr float reset_seconds = 4.0f;
inline constexpr double reset_wait = 5.0;

// Flags a new game inherits when they were 1; "prism" and "age" are always
// carried over as they stand.
inline constexpr std::array<store_key, 8> kept_flags = {{
    "christmasmap2020",
    "capturesquads",
    "executionerfromhell",
    "deathsquads",
    "achievement1",
    "achievement2",
    "achievement3",
    "achievement4",
}};

}  // namespace durnhollow
