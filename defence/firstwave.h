#pragma once
#include "state/game.h"

namespace durnhollow {

// The game's first, small wave, a few minutes away. Does nothing once the
// first wave exists ("preparetitans" 0).
void firstwave(game& g);

}  // namespace durnhollow
