#include "platform/real/curl_http_client.h"

#include <pthread.h>

#include <algorithm>

#include "platform/real/http_library_file.h"

namespace platform {

namespace {

// The longest a worker sleeps in libcurl with transfers running; a wake()
// or a socket ends it sooner, libcurl's own timers too.
constexpr int longest_wait_ms = 1000;

http_response failed(request_id id, std::string error) {
    http_response response;
    response.id = id;
    response.error = std::move(error);
    return response;
}

}  // namespace

curl_http_client::curl_http_client(std::chrono::milliseconds timeout, std::chrono::milliseconds connect_timeout,
                                   std::size_t body_cap, std::vector<std::filesystem::path> library_places)
    : limits_{timeout, connect_timeout, body_cap}, library_places_(std::move(library_places)) {}

curl_http_client::~curl_http_client() {
    if (!worker_.joinable()) return;
    on_answer(nullptr);
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (waiting_in_ != nullptr) waiting_in_->wake();
    }
    asked_.notify_one();
    worker_.join();
}

request_id curl_http_client::start_get(const std::string& url) {
    const request_id id = ++last_id_;
    live_.insert(id);
    {
        const std::lock_guard lock(mutex_);
        to_start_.emplace_back(id, url);
        if (waiting_in_ != nullptr) waiting_in_->wake();
    }
    asked_.notify_one();
    return id;
}

void curl_http_client::start_worker() {
    if (worker_.joinable() || held_ || to_start_.empty()) return;
    worker_ = std::thread([this] { work(); });
    pthread_setname_np(worker_.native_handle(), "http worker");
    // A batch thread never preempts the caller that just handed it a
    // request: it runs when a core is free, and the caller's frame goes on
    // unbroken (one context switch fewer per request).
    const sched_param batch{};
    pthread_setschedparam(worker_.native_handle(), SCHED_BATCH, &batch);
}

void curl_http_client::hold(bool held) {
    const std::lock_guard lock(mutex_);
    held_ = held;
    start_worker();
}

void curl_http_client::poll(std::vector<http_response>& finished) {
    const std::lock_guard lock(mutex_);
    start_worker();
    for (http_response& response : answered_) {
        if (live_.erase(response.id) == 0) continue;  // cancelled meanwhile
        finished.push_back(std::move(response));
    }
    answered_.clear();
}

void curl_http_client::cancel(request_id id) {
    if (live_.erase(id) == 0) return;
    const std::lock_guard lock(mutex_);
    const auto waiting =
        std::find_if(to_start_.begin(), to_start_.end(), [id](const auto& r) { return r.first == id; });
    if (waiting != to_start_.end()) {
        to_start_.erase(waiting);
        return;
    }
    std::erase_if(answered_, [id](const http_response& r) { return r.id == id; });
    to_cancel_.push_back(id);
    if (waiting_in_ != nullptr) waiting_in_->wake();
    asked_.notify_one();
}

void curl_http_client::on_answer(std::function<void()> wake) {
    const std::lock_guard lock(wake_mutex_);
    wake_ = std::move(wake);
}

void curl_http_client::work() {
    const http_library_file::loaded& found =
        library_places_.empty() ? http_library_file::shared() : http_library_file::open(library_places_);
    std::string unusable = found.error;
    std::unique_ptr<http_transfers> transfers;
    if (found.library != nullptr) {
        transfers = found.library->open_transfers(limits_);
        if (!transfers) unusable = "cannot start libcurl";
    }

    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) break;
        std::vector<std::pair<request_id, std::string>> starting;
        std::vector<request_id> cancelling;
        starting.swap(to_start_);
        cancelling.swap(to_cancel_);
        lock.unlock();

        std::vector<http_response> finished;
        for (const request_id id : cancelling)
            if (transfers) transfers->cancel(id);
        for (const auto& [id, url] : starting) {
            std::string refused = transfers ? transfers->start(id, url) : unusable;
            if (!refused.empty()) finished.push_back(failed(id, std::move(refused)));
        }
        if (transfers) transfers->perform(finished);

        if (!finished.empty()) {
            {
                const std::lock_guard answers(mutex_);
                std::move(finished.begin(), finished.end(), std::back_inserter(answered_));
            }
            // Outside the lock: the caller, woken, polls at once and finds
            // it free.
            const std::lock_guard calling(wake_mutex_);
            if (wake_) wake_();
        }
        lock.lock();
        if (asked()) continue;
        if (!transfers || !transfers->running()) {
            asked_.wait(lock, [this] { return asked(); });
            continue;
        }
        waiting_in_ = transfers.get();
        lock.unlock();
        transfers->wait(longest_wait_ms);
        lock.lock();
        waiting_in_ = nullptr;
    }
    lock.unlock();
    transfers.reset();
}

}  // namespace platform
