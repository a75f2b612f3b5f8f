#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// Notifications, opened from the settings: a switch per kind of notification,
// the quiet hours' two ends, and the way back to the settings.
void build_notifications_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
