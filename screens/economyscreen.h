#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The economy: the three resource buildings, each with its level and
// production, the cost and time of its next level and its upgrade button.
void build_economy_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
