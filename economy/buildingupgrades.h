#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: upgrades whose minute is due raise their building a level.
void building_upgrades(game& g, const tick_pass& pass);

}  // namespace durnhollow
