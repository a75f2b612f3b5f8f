#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The politics screen: the ideology, conscription, the wall reclaim and the
// way to the decisions.
void build_politics_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
