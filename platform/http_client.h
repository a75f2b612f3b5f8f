#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using request_id = std::uint64_t;

struct http_response {
    request_id id = 0;
    // False when the request failed before any response arrived (no
    // connection, name lookup, time-out...). error then holds the reason.
    bool received = false;
    int status = 0;
    std::string body;
    // The body was longer than the client accepts; body holds its start.
    bool body_over_cap = false;
    // The body that arrived is shorter or longer than its Content-Length said.
    bool body_off_length = false;
    std::string error;
};

// One GET with a text body at a time per request, completed by polling from
// the frame loop: nothing here blocks and nothing runs on another thread.
class http_client {
public:
    virtual ~http_client() = default;
    virtual request_id start_get(const std::string& url) = 0;
    // Moves every request that has ended since the last poll into finished.
    virtual void poll(std::vector<http_response>& finished) = 0;
    // Forgets a request whose answer nobody waits for any more.
    virtual void cancel(request_id id) = 0;
};

}  // namespace platform
