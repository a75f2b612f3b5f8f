#pragma once
#include "state/game.h"
#include "state/tickpass.h"

namespace durnhollow {

// Full pass: police whose duty is over come back to the city.
void police_returns(game& g, const tick_pass& pass);

}  // namespace durnhollow
