#pragma once
#include <cstdint>

#include "defence/defencetable.h"
#include "state/game.h"

namespace durnhollow {

// The wave against its bare wall: each minute costs it titans and the wall
// strength. No technology helps here, and nothing counts as killed.
// Returns the minutes it lasted.
std::int64_t wallbattle(game& g, const wave_direction& d, std::int64_t minutes);

}  // namespace durnhollow
