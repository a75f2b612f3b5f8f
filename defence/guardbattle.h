#pragma once
#include <cstdint>

#include "defence/defencetable.h"
#include "state/game.h"

namespace durnhollow {

// The wave against the guards on its wall, one step a minute of the pass,
// until the titans or the guards are gone. Returns the minutes fought.
std::int64_t guardbattle(game& g, const wave_direction& d, std::int64_t minutes);

}  // namespace durnhollow
