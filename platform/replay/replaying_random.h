#pragma once
#include "platform/random_source.h"
#include "platform/replay/record_reader.h"

namespace platform {

// Gives back the draws a recording holds, in their order.
class replaying_random final : public random_source {
public:
    explicit replaying_random(record_reader& in) : in_(in) {}
    std::int32_t range(std::int32_t low, std::int32_t high) override;

private:
    record_reader& in_;
};

}  // namespace platform
