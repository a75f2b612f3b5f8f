#pragma once
#include "state/game.h"

namespace durnhollow {

// Whether the fall of the inner ring is news: true for the first pass of a
// run that finds it, false for the passes that find the same breach again
// while the game-over messages play (on the same screen or, once the player
// left it, on the next).
bool first_fall_of_run(game& g);

}  // namespace durnhollow
