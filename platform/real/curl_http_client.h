#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/http_client.h"
#include "platform/real/http_library.h"

namespace platform {

// HTTP GET over libcurl, on a worker thread of its own: the caller's thread
// never blocks and never waits on the network. The worker starts with the
// first poll() after a request, unless held (a program still starting up may
// fork, and then no other thread should be about); its first act is loading the HTTP
// library (http_library_file), so neither the program's start nor its first
// frame pays for libcurl. Should the library not load, every request fails
// with the reason, as an unreachable server would. The worker sleeps while
// nothing runs, and wakes the caller (on_answer) only when an answer is in.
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

    // While held, poll() starts no worker and requests wait: a window holds
    // it until its first frame is shown, so that loading libcurl competes
    // with nothing the player waits for. Letting go starts the worker at
    // once if a request waits.
    void hold(bool held);

    // Called on the worker each time answers wait for poll(); it must be
    // quick and safe from any thread (an event posted to the caller's loop).
    // An empty one stops the calls: none is made once this returns.
    void on_answer(std::function<void()> wake);

private:
    void work();
    void start_worker();  // under mutex_
    // The worker's turn: what was asked since the last one. Under mutex_.
    bool asked() const { return stopping_ || !to_start_.empty() || !to_cancel_.empty(); }

    const http_limits limits_;
    const std::vector<std::filesystem::path> library_places_;
    request_id last_id_ = 0;
    std::unordered_set<request_id> live_;  // started, neither answered nor cancelled (caller's thread only)

    std::mutex mutex_;
    std::condition_variable asked_;  // the worker sleeps on it while nothing runs
    std::vector<std::pair<request_id, std::string>> to_start_;
    std::vector<request_id> to_cancel_;
    std::vector<http_response> answered_;
    http_transfers* waiting_in_ = nullptr;  // the worker sleeps in its wait()
    bool stopping_ = false;
    bool held_ = false;
    std::mutex wake_mutex_;  // apart, so that a caller woken by wake_ finds mutex_ free
    std::function<void()> wake_;
    std::thread worker_;  // last: it uses everything above
};

}  // namespace platform
