/*
 * Holds only the ids of started requests; poll() answers them in that order from the state set
 * last.
 */
#include "platform/fake/scripted_http.h"

#include <algorithm>

namespace platform {

void scripted_http::go_offline(std::string error) {
    online_ = false;
    error_ = std::move(error);
}

void scripted_http::answer(int status, std::string body) {
    online_ = true;
    status_ = status;
    body_ = std::move(body);
}

request_id scripted_http::start_get(const std::string& /*url*/) {
    pending_.push_back(next_);
    return next_++;
}

// The answer is chosen here, not at the start: a request begun offline succeeds if answer() is
// called before this poll.
void scripted_http::poll(std::vector<http_response>& finished) {
    for (const request_id id : pending_) {
        http_response r;
        r.id = id;
        r.received = online_;
        if (online_) {
            r.status = status_;
            r.body = body_;
        } else {
            r.error = error_;
        }
        finished.push_back(std::move(r));
    }
    pending_.clear();
}

// A cancelled request gets no response at all; an unknown id changes nothing.
void scripted_http::cancel(request_id id) {
    std::erase(pending_, id);
}

}  // namespace platform
