#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The forward base, open from the second age, and its economy.
void build_forwardbase_screen(engine::screen& screen, game& g);
void build_fbeconomy_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
