#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// "What's next": everything scheduled, soonest first, and the stores at the
// current rates in 1, 8 and 24 hours; Back returns where it was opened from.
void build_forecast_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
