#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// Achievements: this game's statistics, the four achievements and the
// referral link with its copy button.
void build_achievements_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
