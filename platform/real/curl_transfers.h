#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/real/http_library.h"

namespace platform {

// GET transfers over libcurl's multi interface. Only http and https, no
// redirects, certificate checks on, a time limit and a cap on the body so
// that a bad endpoint can neither stall nor flood the game. Lives in the
// loaded HTTP library.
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
    bool running() const override { return !running_.empty(); }
    void perform(std::vector<http_response>& finished) override;
    void wait(int max_ms) override;
    void wake() override;

private:
    struct transfer;
    static std::size_t keep_body(char* data, std::size_t size, std::size_t count, void* user);

    const http_limits limits_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::unordered_map<request_id, std::unique_ptr<transfer>> running_;
};

}  // namespace platform
