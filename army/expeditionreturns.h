#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: expeditions whose return minute is due come home with what they found.
void expedition_returns(game& g, const tick_pass& pass);

}  // namespace durnhollow
