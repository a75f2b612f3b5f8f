/*
 * Numbers the review calls and gives the game a separate task for each, which stays unfinished
 * until sync copies the inner one over it.
 */
#include "platform/replay/recording_review.h"

#include <string>

namespace platform {

std::shared_ptr<const review_task> recording_review::follow(std::shared_ptr<const review_task> task) {
    auto shown = std::make_shared<review_task>();
    open_.push_back({std::move(task), shown, ++calls_});
    return shown;
}

std::shared_ptr<const review_task> recording_review::request_review_flow() {
    // follow adds one to calls_ afterwards, so calls_ + 1 here is the number the "answered" line
    // will carry.
    out_.write({"asked", {std::to_string(calls_ + 1)}, {}});
    return follow(inner_.request_review_flow());
}

std::shared_ptr<const review_task> recording_review::launch_review_flow(review_flow flow) {
    out_.write({"asked", {std::to_string(calls_ + 1)}, {}});
    return follow(inner_.launch_review_flow(flow));
}

void recording_review::sync() {
    std::erase_if(open_, [this](const followed& f) {
        if (!f.inner->done) return false;
        *f.shown = *f.inner;
        out_.write({"answered",
                    {std::to_string(f.number), f.inner->outcome ? "1" : "0", std::to_string(f.inner->flow.id)},
                    f.inner->outcome.error});
        return true;
    });
}

}  // namespace platform
