#pragma once
#include <map>
#include <memory>

#include "platform/replay/record_reader.h"
#include "platform/review.h"

namespace platform {

// The review service as a recording has it: each call is done where the
// recording's "answered" line says.
class replaying_review final : public review {
public:
    explicit replaying_review(record_reader& in) : in_(in) {}
    std::shared_ptr<const review_task> request_review_flow() override { return ask(); }
    std::shared_ptr<const review_task> launch_review_flow(review_flow) override { return ask(); }

    // Carries out an "answered" line; false when it is none.
    bool answer(const record_line& line);

private:
    std::shared_ptr<const review_task> ask();

    record_reader& in_;
    std::map<std::int64_t, std::shared_ptr<review_task>> open_;
    std::int64_t calls_ = 0;
};

}  // namespace platform
