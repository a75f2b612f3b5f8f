/*
 * Numbers the game's review calls from 1 and completes each when the recording's answer with that
 * number arrives. The caller and the map share one task, so filling it in here is what the caller
 * sees.
 */
#include "platform/replay/replaying_review.h"

namespace platform {

std::shared_ptr<const review_task> replaying_review::ask() {
    auto task = std::make_shared<review_task>();
    ++calls_;
    // A mismatch is only noted; the task opens under the game's own count.
    if (const record_line* line = in_.take("asked"); line != nullptr && line->integer(0) != calls_)
        in_.depart("the game's review call " + std::to_string(calls_) + " is \"" + line->to_text() +
                   "\" in the recording");
    open_[calls_] = task;
    return task;
}

bool replaying_review::answer(const record_line& line) {
    const auto number = line.integer(0);
    const auto ok = line.integer(1);
    const auto flow = line.integer(2);
    // An "answered" line with an unreadable field also gives false, and no task is touched.
    if (line.kind != "answered" || !number || !ok || !flow || *flow < 0 || !line.text) return false;
    const auto it = open_.find(*number);
    if (it == open_.end()) {
        in_.depart("the recording answers review call " + std::to_string(*number) + ", which the game never made");
        return true;
    }
    review_task& task = *it->second;
    task.outcome = *ok != 0 ? result::success() : result::failure(*line.text);
    task.flow.id = static_cast<std::uint64_t>(*flow);
    task.done = true;
    open_.erase(it);
    return true;
}

}  // namespace platform
