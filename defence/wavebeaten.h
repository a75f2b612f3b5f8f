#pragma once
#include "state/game.h"

namespace durnhollow {

// The wave is spent: perhaps a few prisms, then the next wave.
void wavebeaten(game& g);

}  // namespace durnhollow
