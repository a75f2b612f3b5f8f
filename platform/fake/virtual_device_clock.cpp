/*
 * Works out local time by shifting the virtual seconds by the zone offset and reading the sum as
 * UTC.
 */
#include "platform/fake/virtual_device_clock.h"

#include <ctime>

namespace platform {

std::tm virtual_device_clock::local_time() const {
    const std::time_t t = static_cast<std::time_t>(seconds_) + static_cast<std::time_t>(offset_minutes_ * 60);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

}  // namespace platform
