#pragma once
#include "engine/sequence.h"
#include "state/game.h"

namespace durnhollow {

// Game over: tells the player how long humanity lasted, then wipes the game
// and opens the main screen on a new one. Owned by the screen that starts it;
// leaving that screen first ends it without a wipe.
engine::sequence restartgame(game& g);

}  // namespace durnhollow
