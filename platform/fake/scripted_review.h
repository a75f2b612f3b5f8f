#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/review.h"

namespace platform {

// A review service the test or the script answers: each request and launch
// waits until answered, oldest first.
class scripted_review final : public review {
public:
    std::shared_ptr<const review_task> request_review_flow() override;
    std::shared_ptr<const review_task> launch_review_flow(review_flow flow) override;

    // Ends the oldest call still waiting, well or with the error; a failure
    // when none waits.
    result answer_ok();
    result answer_error(const std::string& message);

    // "request" and "launch N" (the flow's id), in the order asked.
    const std::vector<std::string>& calls() const { return calls_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    struct call {
        std::shared_ptr<review_task> task;
        bool is_request;
    };
    result answer(result outcome);

    std::vector<std::string> calls_;
    std::deque<call> waiting_;
    std::uint64_t flows_given_ = 0;
};

}  // namespace platform
