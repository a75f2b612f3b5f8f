#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: the timed boosts of the capitalism and honourable-spirit decrees end.
void decree_effects_ending(game& g, const tick_pass& pass);

}  // namespace durnhollow
