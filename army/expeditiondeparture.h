#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "army/expeditiontable.h"
#include "platform/audio.h"
#include "state/game.h"

namespace durnhollow {

// An expedition as the player ordered it on the army screen.
struct expedition_order {
    std::string direction;      // the direction option's text, shown in messages
    std::int32_t amount = 0;    // scouts to send
    std::int32_t distance = 0;  // km; each costs 10 minutes away
    std::string distance_text;  // as typed, for the report
};

inline constexpr std::int32_t minutes_per_km = 10;

// The minute an expedition of `distance` km sent at `now` comes back; none
// when that lies past what the store can hold.
inline std::optional<std::int32_t> expedition_back(std::int32_t now, std::int32_t distance) {
    const std::int64_t back = static_cast<std::int64_t>(now) + static_cast<std::int64_t>(distance) * minutes_per_km;
    if (back > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(back);
}

// Sends the expedition, deciding at once everything about it: when it comes
// back, what it finds, who survives and what the report says. A refused order
// changes nothing; with all three slots out the player is told so and the
// button's sound `audio` is paused.
void depart_expedition(game& g, const expedition_order& order, platform::sound_id audio);

// The report of expedition `ordinal` from `slot` (1 to 3), as the expeditions
// panel shows it.
std::string expedition_report(expedition_outcome outcome, std::int32_t ordinal, int slot, std::int32_t survivors,
                              const expedition_order& order, const std::string& titanlocation);

}  // namespace durnhollow
