#pragma once
#include "platform/device_clock.h"
#include "platform/replay/record_writer.h"

namespace platform {

// Reads another clock and writes each reading down.
class recording_clock final : public device_clock {
public:
    recording_clock(const device_clock& inner, record_writer& out) : inner_(inner), out_(out) {}
    std::int64_t unix_seconds() const override;
    std::tm local_time() const override;

private:
    const device_clock& inner_;
    record_writer& out_;
};

}  // namespace platform
