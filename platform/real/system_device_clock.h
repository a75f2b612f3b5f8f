#pragma once
#include <cstdint>
#include <ctime>

#include "platform/device_clock.h"

namespace platform {

// The computer's own clock and time zone.
class system_device_clock final : public device_clock {
public:
    std::int64_t unix_seconds() const override;
    std::tm local_time() const override;
};

}  // namespace platform
