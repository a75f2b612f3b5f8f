#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The main screen: the city map under the resource bar.
void build_main_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
