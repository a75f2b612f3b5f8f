#pragma once
#include <cstdint>

#include "platform/device_clock.h"
#include "state/game.h"

namespace durnhollow {

// How many minutes the player's local time runs ahead of UTC, from the
// device's clock: game minutes are UTC, the times shown are the player's.
std::int64_t local_offset_minutes(const platform::device_clock& clock);

// The same, read from the device once per game hour and kept across screens:
// every view that shows a time of day asks here, so that the device is asked
// at the same moments whichever screen is open (a recorded game replays
// alike) and a change of zone shows within the hour.
std::int64_t local_offset_minutes(game& g);

}  // namespace durnhollow
