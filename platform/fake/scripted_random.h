#pragma once
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "platform/random_source.h"
#include "platform/twister_engine.h"

namespace platform {

// Draws a script chose, then draws from a seeded generator. A scripted value
// outside the range asked for is remembered as an error for the script.
class scripted_random final : public random_source {
public:
    explicit scripted_random(std::uint32_t seed = 1) : generator_(seed) {}

    void queue(std::int32_t value) { queued_.push_back(value); }
    std::int32_t range(std::int32_t low, std::int32_t high) override;
    void ranges(std::span<const draw_range> asks, std::span<std::int32_t> out) override;

    // The first scripted draw that did not fit, if any; cleared when read.
    std::string take_error();
    std::size_t queued() const { return queued_.size(); }

private:
    twister_engine generator_;
    std::deque<std::int32_t> queued_;
    std::string error_;
};

}  // namespace platform
