#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/real/http_library.h"

namespace platform {

// GET transfers over libcurl's multi interface, driven by its sockets: curl
// names the sockets it waits on and when its timer falls due, and is moved
// on only when one of them is ready or the time has come. Only http and https, no redirects,
// certificate checks on, a time limit and a cap on the body so that a bad
// endpoint can neither stall nor flood the game. Connections are kept for
// the next request. Lives in the loaded HTTP library.
class curl_transfers final : public http_transfers {
public:
    explicit curl_transfers(const http_limits& limits);
    ~curl_transfers() override;
    curl_transfers(const curl_transfers&) = delete;
    curl_transfers& operator=(const curl_transfers&) = delete;

    // Whether libcurl could be started at all.
    bool usable() const { return multi_ != nullptr; }

    std::string start(request_id id, const std::string& url) override;
    void cancel(request_id id) override;
    bool running() const override { return !running_.empty() || !ended_.empty(); }
    void perform(std::vector<http_response>& finished) override;
    void wait_points(std::vector<pollfd>& into) const override;
    long due_in_ms() const override;

private:
    struct transfer;
    static std::size_t keep_body(char* data, std::size_t size, std::size_t count, void* user);
    static int on_socket(void* easy, int socket, int what, void* self, void* socket_data);

    // Lets curl act on a socket (or on its timer: CURL_SOCKET_TIMEOUT),
    // then takes the transfers that ended into ended_.
    void act(int socket, int events);
    // Milliseconds until curl's next timer, asked of curl itself so that it
    // is never stale; negative for none.
    long curl_timer_ms() const;

    const http_limits limits_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::unordered_map<request_id, std::unique_ptr<transfer>> running_;
    std::vector<http_response> ended_;  // for the next perform()
    std::map<int, short> sockets_;      // what curl waits for on each, as poll's events
};

}  // namespace platform
