#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The prism shop: bulk food, wood and steel, the winter map, and an advert
// that pays prisms.
void build_shop_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
