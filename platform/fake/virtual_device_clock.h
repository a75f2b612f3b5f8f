#pragma once
#include <cstdint>

#include "platform/device_clock.h"

namespace platform {

// A device clock that moves only when told to; local time is UTC unless a
// test puts the device in another zone.
class virtual_device_clock final : public device_clock {
public:
    // 2025-01-01 00:00 UTC
    explicit virtual_device_clock(std::int64_t start = 1'735'689'600) : seconds_(static_cast<double>(start)) {}
    std::int64_t unix_seconds() const override { return static_cast<std::int64_t>(seconds_); }
    std::tm local_time() const override;
    void advance(double seconds) { seconds_ += seconds; }
    // Local time runs this many minutes ahead of UTC (behind when negative).
    void set_utc_offset_minutes(std::int64_t minutes) { offset_minutes_ = minutes; }

private:
    double seconds_;
    std::int64_t offset_minutes_ = 0;
};

}  // namespace platform
