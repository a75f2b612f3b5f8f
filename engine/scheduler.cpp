#include "engine/scheduler.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// A wait resumed this much later than its deadline counts from the frame that
// resumed it: after a stall the timeline moves on instead of catching up.
constexpr double max_lag_seconds = 0.25;
}  // namespace

void wait_seconds::await_suspend(sequence::handle_type h) {
    auto& p = h.promise();
    if (p.owner != nullptr) p.owner->wait_until(h, p.time_base + seconds);
}

bool http_get::await_suspend(sequence::handle_type h) {
    scheduler* owner = h.promise().owner;
    if (owner == nullptr) {
        response.error = "No request can be made from a sequence that no screen started";
        return false;
    }
    owner->wait_for_request(h, *this);
    return true;
}

void sequence::promise_type::unhandled_exception() {
    if (continuation) {
        failure = std::current_exception();
    } else if (owner != nullptr) {
        owner->report_failure(std::current_exception());
    } else {
        throw;  // run by hand, outside any screen: the caller gets it
    }
}

void scheduler::report_failure(const std::exception_ptr& failure) {
    ++failures_;
    if (log_ == nullptr) return;
    std::string what = "an exception that is not a standard one";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log_->warning("A timed sequence stopped on a fault: " + what);
}

scheduler::~scheduler() {
    for (const auto& r : requests_) http_.cancel(r.id);
}

void scheduler::wait_until(sequence::handle_type h, double deadline) {
    // Waits of sequences that died (their screen went) are dropped here, so
    // that a far deadline of a dead one does not linger until it is due.
    std::erase_if(timers_, [](const timer& t) { return t.alive.expired(); });
    // After every wait with the same deadline: ties keep the order they began in.
    const auto at = std::upper_bound(timers_.begin(), timers_.end(), deadline,
                                     [](double d, const timer& t) { return d < t.deadline; });
    timers_.insert(at, {deadline, h, h.promise().alive});
}

std::size_t scheduler::pending_timers() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const timer& t) { return !t.alive.expired(); }));
}

std::optional<double> scheduler::next_deadline() const {
    const auto live = std::find_if(timers_.begin(), timers_.end(), [](const timer& t) { return !t.alive.expired(); });
    if (live == timers_.end()) return std::nullopt;
    return live->deadline;
}

void scheduler::wait_for_request(sequence::handle_type h, http_get& awaiter) {
    const auto id = http_.start_get(awaiter.url);
    requests_.push_back({id, h, h.promise().alive, &awaiter});
}

void scheduler::resume_answered() {
    finished_.clear();
    http_.poll(finished_);
    for (auto& response : finished_) {
        const auto it =
            std::find_if(requests_.begin(), requests_.end(), [&](const request& r) { return r.id == response.id; });
        if (it == requests_.end()) continue;
        const request r = *it;
        requests_.erase(it);
        if (r.alive.expired()) continue;
        r.awaiter->response = std::move(response);
        r.handle.promise().time_base = now_;
        r.handle.resume();
    }
    // Requests of sequences that died meanwhile: nobody wants their answer.
    std::erase_if(requests_, [&](const request& r) {
        if (!r.alive.expired()) return false;
        http_.cancel(r.id);
        return true;
    });
}

void scheduler::resume_due() {
    // The due waits are the front of the list, already in the order they
    // resume in. A wait begun while they resume waits for the next frame.
    const auto first_later =
        std::find_if(timers_.begin(), timers_.end(), [&](const timer& t) { return t.deadline > now_ + epsilon; });
    std::vector<timer> due = std::move(due_);
    due.assign(std::make_move_iterator(timers_.begin()), std::make_move_iterator(first_later));
    timers_.erase(timers_.begin(), first_later);
    for (const auto& t : due) {
        // An earlier resume this frame may have destroyed it.
        if (t.alive.expired()) continue;
        t.handle.promise().time_base = now_ - t.deadline > max_lag_seconds ? now_ : t.deadline;
        t.handle.resume();
    }
    due.clear();
    due_ = std::move(due);
}

}  // namespace engine
