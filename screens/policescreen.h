#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The police screen: police at home, the groups on duty and the duty order.
void build_police_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
