#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: every minute of the pass yields food, wood and steel by building
// level, stability and the ring still standing; the age bonus comes on top,
// once a pass; one pass's yield is kept for the economy panel.
void production(game& g, const tick_pass& pass);

}  // namespace durnhollow
