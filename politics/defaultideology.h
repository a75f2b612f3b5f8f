#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: a city that has not chosen in its first ten minutes becomes a democracy.
void default_ideology(game& g, const tick_pass& pass);

}  // namespace durnhollow
