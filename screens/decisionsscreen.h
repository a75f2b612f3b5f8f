#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The decisions desk: the day's event with its two answers and the six
// decrees, the sixth under the ideology's emblem.
void build_decisions_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
