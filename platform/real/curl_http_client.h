#pragma once
#include <poll.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/http_client.h"
#include "platform/real/http_library.h"

namespace platform {

// HTTP GET over libcurl, on the caller's thread and never blocking it: a
// request goes out when it is started, and the answer is taken by the
// poll() after its socket is ready. The caller's own wait sleeps on the
// transfers' sockets and time (wait_points, due_in_ms), so that no thread
// wakes for a request but the caller, and it only for the answer. The HTTP
// library (http_library_file) is loaded with the first request that goes
// out, so neither the program's start nor its first frame pays for libcurl.
// Should it not load, every request fails with the reason, as an unreachable
// server would.
class curl_http_client final : public http_client {
public:
    static constexpr std::size_t default_body_cap = 4096;

    // library_places: where the HTTP library may be; empty for the
    // program's own (http_library_file::shared()).
    explicit curl_http_client(std::chrono::milliseconds timeout = std::chrono::seconds(5),
                              std::chrono::milliseconds connect_timeout = std::chrono::seconds(3),
                              std::size_t body_cap = default_body_cap,
                              std::vector<std::filesystem::path> library_places = {});
    ~curl_http_client() override;
    curl_http_client(const curl_http_client&) = delete;
    curl_http_client& operator=(const curl_http_client&) = delete;

    request_id start_get(const std::string& url) override;
    void poll(std::vector<http_response>& finished) override;
    void cancel(request_id id) override;

    // While held, requests wait and nothing is loaded or sent: a window
    // holds it until its first frame is shown, so that loading libcurl
    // competes with nothing the player waits for (and a program still
    // starting up may fork). Letting go sends what waits at once.
    void hold(bool held);

    // What a caller's wait sleeps on for the transfers under way: their
    // sockets (added to `into`), and the milliseconds until poll() must run
    // whatever they do (0: an answer is in; negative: no such time).
    void wait_points(std::vector<pollfd>& into) const;
    long due_in_ms() const;

private:
    void send_waiting();
    void fail(request_id id, std::string error);

    const http_limits limits_;
    const std::vector<std::filesystem::path> library_places_;
    request_id last_id_ = 0;
    std::unordered_set<request_id> live_;                      // started, neither answered nor cancelled
    std::vector<std::pair<request_id, std::string>> waiting_;  // started while held
    std::vector<http_response> failed_;                        // refused before they went out, for the next poll()
    bool held_ = false;
    bool opened_ = false;   // the library was looked for
    std::string unusable_;  // why there are no transfers
    std::unique_ptr<http_transfers> transfers_;
};

}  // namespace platform
