#pragma once
#include "platform/device_clock.h"
#include "platform/replay/record_reader.h"

namespace platform {

// Gives back the clock readings a recording holds, in their order.
class replaying_clock final : public device_clock {
public:
    explicit replaying_clock(record_reader& in) : in_(in) {}
    std::int64_t unix_seconds() const override;
    std::tm local_time() const override;

private:
    record_reader& in_;
    // What a reading the recording lacks gives: the last one had.
    mutable std::int64_t last_ = 0;
};

}  // namespace platform
