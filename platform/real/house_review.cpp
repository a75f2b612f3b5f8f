/*
 * Keeps each review request and launch as a task shared with the caller, who can watch its done
 * flag. poll() completes waiting requests by giving each a flow id, and launch_review_flow()
 * accepts only such ids, one prompt at a time. The launched task stays open until rate() or
 * dismiss() closes it.
 */
#include "platform/real/house_review.h"

namespace platform {

house_review::house_review(browser& browser, std::string store_page_link, log& log)
    : browser_(browser), store_page_link_(std::move(store_page_link)), log_(log) {}

std::shared_ptr<const review_task> house_review::request_review_flow() {
    auto task = std::make_shared<review_task>();
    requested_.push_back(task);
    return task;
}

std::shared_ptr<const review_task> house_review::launch_review_flow(review_flow flow) {
    auto task = std::make_shared<review_task>();
    // Ids start at 1, so 0 is never a granted flow; after two grants, 3 is refused too.
    if (flow.id == 0 || flow.id > flows_given_) {
        task->done = true;
        task->outcome = result::failure("That review flow was never granted");
    } else if (launched_ != nullptr) {
        task->done = true;
        task->outcome = result::failure("The review prompt is already open");
    } else {
        launched_ = task;
    }
    return task;
}

void house_review::poll() {
    for (auto& task : requested_) {
        task->flow.id = ++flows_given_;
        task->done = true;
    }
    requested_.clear();
}

void house_review::rate() {
    if (!prompt_open()) return;
    // A link that fails to open is only logged; the prompt closes and the task completes all the
    // same.
    if (auto opened = browser_.open_link(store_page_link_); !opened) {
        log_.warning("The store page could not be opened: " + opened.error);
    }
    close_prompt();
}

void house_review::dismiss() {
    if (prompt_open()) close_prompt();
}

void house_review::close_prompt() {
    launched_->done = true;
    launched_.reset();
}

}  // namespace platform
