#pragma once
#include <cstdint>

#include "platform/device_clock.h"

namespace durnhollow {

// How many minutes the player's local time runs ahead of UTC, from the
// device's clock: game minutes are UTC, the times shown are the player's.
std::int64_t local_offset_minutes(const platform::device_clock& clock);

}  // namespace durnhollow
