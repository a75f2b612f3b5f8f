#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The army screen: training, the guards on the walls and the orders that send
// guards to a wall and scouts on an expedition.
void build_army_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
