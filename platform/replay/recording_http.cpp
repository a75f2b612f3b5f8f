/*
 * Forwards requests to the inner client and records the id, the URL and the answers as they
 * arrive.
 */
#include "platform/replay/recording_http.h"

namespace platform {

request_id recording_http::start_get(const std::string& url) {
    const request_id id = inner_.start_get(url);
    out_.write({"get", {std::to_string(id)}, url});
    return id;
}

void recording_http::poll(std::vector<http_response>& finished) {
    // The caller's list may already hold answers. If it had two and the poll adds one, only index
    // 2 is written.
    const std::size_t before = finished.size();
    inner_.poll(finished);
    for (std::size_t i = before; i < finished.size(); ++i) {
        const http_response& r = finished[i];
        out_.write({"answer",
                    {std::to_string(r.id), r.received ? "1" : "0", std::to_string(r.status),
                     r.body_over_cap ? "1" : "0", r.body_off_length ? "1" : "0"},
                    r.received ? r.body : r.error});
    }
}

}  // namespace platform
