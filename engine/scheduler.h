#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/sequence.h"
#include "platform/http_client.h"
#include "platform/log.h"

namespace engine {

// Resumes waiting sequences: those whose request has ended and those whose
// wait has run out. Entries of destroyed sequences are dropped unseen.
class scheduler {
public:
    explicit scheduler(platform::http_client& http) : http_(http) {}
    // Faults of sequences are written to the log.
    scheduler(platform::http_client& http, platform::log& log) : http_(http), log_(&log) {}
    ~scheduler();
    scheduler(const scheduler&) = delete;
    scheduler& operator=(const scheduler&) = delete;

    double now() const { return now_; }
    void set_now(double now) { now_ = now; }

    void wait_until(sequence::handle_type h, double deadline);
    void wait_for_request(sequence::handle_type h, http_get& awaiter);

    // Frame step: resume the sequences whose requests have ended. Every
    // request in flight is one of ours: with none, nothing can finish.
    void resume_finished_requests() {
        if (!requests_.empty()) resume_answered();
    }
    // Frame step: resume the sequences whose waits have run out. The waits
    // are kept soonest first: a frame with none due looks at the front one.
    void resume_due_timers() {
        if (!timers_.empty() && timers_.front().deadline <= now_ + epsilon) resume_due();
    }

    // Waits of sequences still alive, and requests in flight.
    std::size_t pending_timers() const;
    std::size_t pending_requests() const { return requests_.size(); }

    // A sequence ended on an exception nobody caught: it is logged, and the
    // others carry on.
    void report_failure(const std::exception_ptr& failure);
    std::size_t failures() const { return failures_; }
    // The earliest deadline among live waits: an idle window sleeps until then.
    std::optional<double> next_deadline() const;

private:
    // Frame times are sums of fractions; forgive the rounding.
    static constexpr double epsilon = 1e-9;

    void resume_answered();
    void resume_due();

    struct timer {
        double deadline;
        sequence::handle_type handle;
        std::weak_ptr<char> alive;
    };
    struct request {
        platform::request_id id;
        sequence::handle_type handle;
        std::weak_ptr<char> alive;
        http_get* awaiter;
    };

    platform::http_client& http_;
    platform::log* log_ = nullptr;
    std::size_t failures_ = 0;
    double now_ = 0.0;
    std::vector<timer> timers_;  // soonest first, ties in the order they began
    std::vector<timer> due_;     // kept between frames: no allocation per frame
    std::vector<request> requests_;
    std::vector<platform::http_response> finished_;
};

}  // namespace engine
