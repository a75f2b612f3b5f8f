#pragma once
#include <cstdint>

#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// How long a new city has to choose its ideology.
inline constexpr std::int32_t ideology_choice_minutes = 10;

// The first minute at which the tick chooses for a city that has not.
inline std::int64_t default_ideology_minute(std::int32_t startepoch) {
    return static_cast<std::int64_t>(startepoch) + ideology_choice_minutes + 1;
}

// Full pass: a city that has not chosen in its first ten minutes becomes a democracy.
void default_ideology(game& g, const tick_pass& pass);

}  // namespace durnhollow
