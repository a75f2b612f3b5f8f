#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace durnhollow {

enum class key_kind { integer, flag, text };

// What the new-game set-up writes into a key.
enum class new_game_value {
    absent,            // not written
    fixed,             // the fixed integer or text of the row
    random_direction,  // "North", "East", "South" or "West", one draw from 1 to 4
    random_referral,   // 10010 <= n < 99998
    event_order,       // entry k of the event order drawn at new game (k = slot)
};

struct key_info {
    std::string_view name;
    key_kind kind;
    new_game_value setup;
    std::int32_t number = 0;      // fixed integer, or the day slot of an event order
    std::string_view text = {};   // fixed text
    bool kept = false;            // survives a game-over restart and a manual reset
};

// Every key of the game. Rows the set-up writes come first, in the order the
// set-up writes them; the rest follow by topic.
std::span<const key_info> key_schema();
const key_info* find_key(std::string_view name);

// The eight event orders a new game draws from (entry k is the event of day k).
inline constexpr std::int32_t event_orders[8][10] = {
    {10, 8, 2, 9, 6, 4, 3, 7, 5, 1}, {7, 8, 10, 2, 3, 9, 6, 4, 5, 1}, {4, 2, 8, 10, 7, 6, 3, 9, 1, 5},
    {3, 4, 5, 1, 10, 8, 6, 7, 2, 9}, {7, 5, 4, 3, 1, 10, 8, 6, 9, 2}, {5, 8, 3, 1, 7, 9, 10, 2, 4, 6},
    {5, 9, 3, 7, 1, 2, 10, 6, 8, 4}, {9, 7, 5, 3, 8, 1, 2, 10, 4, 6},
};

inline constexpr std::string_view nothing_to_report = "Nothing to report, try sending an expedition with your scouts";

}  // namespace durnhollow
