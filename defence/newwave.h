#pragma once
#include "state/game.h"

namespace durnhollow {

// Schedules the next wave, bigger with every day, and announces it shortly
// before it attacks.
void newwave(game& g);

}  // namespace durnhollow
