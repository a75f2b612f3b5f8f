#pragma once
#include "platform/random_source.h"
#include "platform/replay/record_writer.h"

namespace platform {

// Draws from another source and writes each draw down.
class recording_random final : public random_source {
public:
    recording_random(random_source& inner, record_writer& out) : inner_(inner), out_(out) {}
    std::int32_t range(std::int32_t low, std::int32_t high) override;

private:
    random_source& inner_;
    record_writer& out_;
};

}  // namespace platform
