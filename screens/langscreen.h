#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The language chooser: each language under its own name.
void build_lang_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
