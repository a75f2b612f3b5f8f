#pragma once
#include <cstdint>

#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

inline constexpr std::int32_t minutes_per_day = 1440;

// The minute day `day` (1 for the first) begins, the clock started at `startepoch`.
inline std::int64_t day_begins(std::int32_t startepoch, std::int32_t day) {
    return static_cast<std::int64_t>(startepoch) + (static_cast<std::int64_t>(day) - 1) * minutes_per_day;
}

// Full pass: the bonuses of a new day (from day 3 on), then the day counter.
void daily_bonuses_and_day(game& g, const tick_pass& pass);

}  // namespace durnhollow
