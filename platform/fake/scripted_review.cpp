/*
 * Logs each review call and hands back an unfinished task, which the script completes later. The
 * caller and waiting_ share that task, so the answer shows up in the caller's copy of the pointer.
 */
#include "platform/fake/scripted_review.h"

namespace platform {

std::shared_ptr<const review_task> scripted_review::request_review_flow() {
    calls_.push_back("request");
    auto task = std::make_shared<review_task>();
    waiting_.push_back({task, true});
    return task;
}

std::shared_ptr<const review_task> scripted_review::launch_review_flow(review_flow flow) {
    calls_.push_back("launch " + std::to_string(flow.id));
    auto task = std::make_shared<review_task>();
    waiting_.push_back({task, false});
    return task;
}

result scripted_review::answer_ok() {
    return answer(result::success());
}

result scripted_review::answer_error(const std::string& message) {
    return answer(result::failure(message));
}

// Answers the oldest waiting call. The return value says whether a call was waiting, so
// answer_error() also returns success once delivered.
result scripted_review::answer(result outcome) {
    if (waiting_.empty()) return result::failure("no review call is waiting");
    const call c = waiting_.front();
    waiting_.pop_front();
    // Flow ids count up from the first successful request; launches and failed requests use none.
    if (c.is_request && outcome.ok) c.task->flow.id = ++flows_given_;
    c.task->outcome = std::move(outcome);
    c.task->done = true;
    return result::success();
}

}  // namespace platform
