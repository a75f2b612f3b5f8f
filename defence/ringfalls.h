#pragma once
#include "state/game.h"

namespace durnhollow {

// A breached wall: the defence falls back to the next ring and a new wave
// comes, or, when the inner ring is breached, the game is over.
void ringfalls(game& g);

}  // namespace durnhollow
