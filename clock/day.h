#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: the bonuses of a new day (from day 3 on), then the day counter.
void daily_bonuses_and_day(game& g, const tick_pass& pass);

}  // namespace durnhollow
