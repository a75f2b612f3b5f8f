#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Guards on their way to a wall join it once their arrival minute has passed.
void troopmovements(game& g, const tick_pass& pass);

}  // namespace durnhollow
