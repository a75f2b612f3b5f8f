#pragma once
#include <memory>

#include "platform/review.h"

namespace platform {

// A platform without a review prompt: every request ends at once in an error.
class no_review final : public review {
public:
    std::shared_ptr<const review_task> request_review_flow() override { return refused(); }
    std::shared_ptr<const review_task> launch_review_flow(review_flow /*flow*/) override { return refused(); }

    static no_review& instance() {
        static no_review none;
        return none;
    }

private:
    static std::shared_ptr<const review_task> refused() {
        auto task = std::make_shared<review_task>();
        task->done = true;
        task->outcome = result::failure("this platform has no review prompt");
        return task;
    }
};

}  // namespace platform
