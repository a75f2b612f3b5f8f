#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Schedules, announces and fights the current titan wave.
void titanwave(game& g, const tick_pass& pass);

}  // namespace durnhollow
