#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: decrees 1 and 3 give their stability back when their time is up
// (decree 3 also raises every building a level).
void decree_returns(game& g, const tick_pass& pass);

}  // namespace durnhollow
