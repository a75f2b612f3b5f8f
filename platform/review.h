#pragma once
#include <cstdint>
#include <memory>

#include "platform/result.h"

namespace platform {

// The handle of one review flow, obtained by a request and spent by a launch.
struct review_flow {
    std::uint64_t id = 0;
};

// One asynchronous call of the review service. The service fills it in on
// the main thread, between frames; whoever asked waits until it is done.
struct review_task {
    bool done = false;
    result outcome;
    review_flow flow;  // a request's flow, once done and ok
};

// The store's in-app review prompt: request a flow, then launch it.
class review {
public:
    virtual ~review() = default;
    virtual std::shared_ptr<const review_task> request_review_flow() = 0;
    virtual std::shared_ptr<const review_task> launch_review_flow(review_flow flow) = 0;
};

}  // namespace platform
