#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The expeditions screen: the three report boxes.
void build_expeditions_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
