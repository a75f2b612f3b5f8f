#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: police whose duty is over come back to the city.
void police_returns(game& g, const tick_pass& pass);

}  // namespace durnhollow
