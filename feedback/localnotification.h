#pragma once
#include <cstdint>
#include <string>

#include "state/game.h"

namespace durnhollow {

// Schedules a notification for `minutes` from the device's time now, on the
// game's one channel (registered again before every send, which is harmless).
// It is saved with the frame's commit and reaches the notifier then, so a
// frame lost before its commit leaves no notification of an undone action.
// The player's rules apply first: a kind switched off is not sent, and one
// due in the quiet hours waits for their end (see notification_rules).
void sendnotification(game& g, const std::string& title, const std::string& text, std::int64_t minutes);

}  // namespace durnhollow
