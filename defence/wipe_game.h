#pragma once
#include "state/game.h"

namespace durnhollow {

// Ends the game: every key goes except the prisms, the age and the flags a
// new game inherits, and the main screen is opened to set up a new game.
// Shared by the game over and the reset button.
void wipe_game(game& g);

}  // namespace durnhollow
