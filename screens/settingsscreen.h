#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// Settings: the text size, the community chat, the tutorial video, the reset (asked twice)
// and the way back to the map.
void build_settings_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
