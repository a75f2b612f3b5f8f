#pragma once
#include <cstdint>
#include <ctime>

namespace platform {

// The device's own clock. It never drives game rules: it serves notification
// fire times and dates shown to the player.
class device_clock {
public:
    virtual ~device_clock() = default;
    virtual std::int64_t unix_seconds() const = 0;
    virtual std::tm local_time() const = 0;
};

}  // namespace platform
