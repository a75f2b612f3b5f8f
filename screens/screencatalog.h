#pragma once
#include "engine/host.h"
#include "state/game.h"

namespace durnhollow {

// Every screen of the game, by the name it is loaded under.
void register_screens(engine::host& host, game& g);

}  // namespace durnhollow
