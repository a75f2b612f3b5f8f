/*
 * Reads the system clock afresh at each call, as Unix seconds or as local calendar time.
 */
#include "platform/real/system_device_clock.h"

namespace platform {

std::int64_t system_device_clock::unix_seconds() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::tm system_device_clock::local_time() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace platform
