#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/http_client.h"

namespace platform {

// HTTP GET over libcurl's multi interface, driven by poll() from the frame
// loop: no thread, no blocking. libcurl is started with the first request. Only http and https, no redirects,
// certificate checks on, a time limit and a cap on the body so that a bad endpoint can neither stall nor flood the
// game.
class curl_http_client final : public http_client {
public:
    static constexpr std::size_t default_body_cap = 4096;

    explicit curl_http_client(std::chrono::milliseconds timeout = std::chrono::seconds(5),
                              std::chrono::milliseconds connect_timeout = std::chrono::seconds(3),
                              std::size_t body_cap = default_body_cap);
    ~curl_http_client() override;
    curl_http_client(const curl_http_client&) = delete;
    curl_http_client& operator=(const curl_http_client&) = delete;

    request_id start_get(const std::string& url) override;
    void poll(std::vector<http_response>& finished) override;
    void cancel(request_id id) override;

private:
    struct transfer;
    static std::size_t keep_body(char* data, std::size_t size, std::size_t count, void* user);

    void fail_later(request_id id, std::string error);
    void drop(request_id id);

    const std::chrono::milliseconds timeout_;
    const std::chrono::milliseconds connect_timeout_;
    const std::size_t body_cap_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header; made with the first request
    request_id last_id_ = 0;
    std::unordered_map<request_id, std::unique_ptr<transfer>> running_;
    // Requests that failed before they could start; reported by the next poll.
    std::vector<http_response> failed_early_;
};

}  // namespace platform
