#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: the stability the city works at, raised by the police on duty
// at home, kept between 10 and 100.
void stability(game& g, const tick_pass& pass);

}  // namespace durnhollow
