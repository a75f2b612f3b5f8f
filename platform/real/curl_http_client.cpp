/*
 * Gives each GET an id, queues it and passes it to the loaded library's transfers. start_get()
 * puts a request in waiting_; send_waiting() moves it on to transfers_, or to failed_ when it is
 * refused; poll() collects from both. An id leaves live_ once, in poll() or cancel(), so no
 * request is answered twice.
 */
#include "platform/real/curl_http_client.h"

#include <algorithm>
#include <iterator>

#include "platform/real/http_library_file.h"

namespace platform {

curl_http_client::curl_http_client(std::chrono::milliseconds timeout, std::chrono::milliseconds connect_timeout,
                                   std::size_t body_cap, std::vector<std::filesystem::path> library_places)
    : limits_{timeout, connect_timeout, body_cap}, library_places_(std::move(library_places)) {}

curl_http_client::~curl_http_client() = default;

void curl_http_client::fail(request_id id, std::string error) {
    http_response response;
    response.id = id;
    response.error = std::move(error);
    failed_.push_back(std::move(response));
}

request_id curl_http_client::start_get(const std::string& url) {
    const request_id id = ++last_id_;
    live_.insert(id);
    waiting_.emplace_back(id, url);
    if (!held_) send_waiting();
    return id;
}

void curl_http_client::send_waiting() {
    if (waiting_.empty()) return;
    // Set before the attempt, so a library that failed to load is not looked for again: later
    // requests fail with the same unusable_ text.
    if (!opened_) {
        opened_ = true;
        const http_library_file::loaded& found =
            library_places_.empty() ? http_library_file::shared() : http_library_file::open(library_places_);
        unusable_ = found.error;
        if (found.library != nullptr) {
            transfers_ = found.library->open_transfers(limits_);
            if (!transfers_) unusable_ = "cannot start libcurl";
        }
    }
    std::vector<std::pair<request_id, std::string>> sending;
    sending.swap(waiting_);
    for (const auto& [id, url] : sending) {
        // An empty string means the transfer was accepted; any other text becomes the request's
        // error.
        std::string refused = transfers_ ? transfers_->start(id, url) : unusable_;
        if (!refused.empty()) fail(id, std::move(refused));
    }
}

void curl_http_client::hold(bool held) {
    held_ = held;
    if (!held_) send_waiting();
}

void curl_http_client::poll(std::vector<http_response>& finished) {
    std::vector<http_response> ended;
    ended.swap(failed_);
    if (transfers_) transfers_->perform(ended);
    for (http_response& response : ended) {
        if (live_.erase(response.id) == 0) continue;  // cancelled meanwhile
        finished.push_back(std::move(response));
    }
}

void curl_http_client::cancel(request_id id) {
    // An id already answered, cancelled or never given out ends here.
    if (live_.erase(id) == 0) return;
    const auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& r) { return r.first == id; });
    // A request still waiting has reached neither failed_ nor transfers_, so nothing else holds
    // it.
    if (waiting != waiting_.end()) {
        waiting_.erase(waiting);
        return;
    }
    std::erase_if(failed_, [id](const http_response& r) { return r.id == id; });
    if (transfers_) transfers_->cancel(id);
}

void curl_http_client::wait_points(std::vector<pollfd>& into) const {
    if (transfers_) transfers_->wait_points(into);
}

long curl_http_client::due_in_ms() const {
    // A refused request has no socket to wake the caller, so 0 asks for poll() at once.
    if (!failed_.empty()) return 0;
    return transfers_ ? transfers_->due_in_ms() : -1;
}

}  // namespace platform
