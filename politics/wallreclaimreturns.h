#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: a reclaim party whose time is up comes back, and a successful one
// retakes the ring outside the one defended.
void wall_reclaim_returns(game& g, const tick_pass& pass);

}  // namespace durnhollow
