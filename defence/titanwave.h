#pragma once
#include "state/game.h"
#include "state/tickpass.h"

namespace durnhollow {

// Schedules, announces and fights the current titan wave.
void titanwave(game& g, const tick_pass& pass);

}  // namespace durnhollow
