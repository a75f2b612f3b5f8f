#include "platform/real/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

namespace platform {

struct curl_http_client::transfer {
    request_id id = 0;
    CURL* easy = nullptr;
    std::size_t cap = 0;
    std::string body;
    bool over_cap = false;
    bool excess = false;
    char error[CURL_ERROR_SIZE] = {};

    ~transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* as_multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

void global_init_once() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

// curl stops reading at the Content-Length and drops what follows, saying so
// only in its verbose notes; a body longer than it said is no answer.
int watch_notes(CURL* /*easy*/, curl_infotype kind, char* data, std::size_t size, void* excess) {
    static constexpr std::string_view excess_note = "Excess found";
    if (kind == CURLINFO_TEXT && std::string_view(data, size).starts_with(excess_note)) {
        *static_cast<bool*>(excess) = true;
    }
    return 0;
}

}  // namespace

// Keeps at most the cap; past it, refuses the data so that curl aborts the
// transfer (a size limit from the headers would miss a chunked body).
std::size_t curl_http_client::keep_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<transfer*>(user);
    const std::size_t bytes = size * count;
    const std::size_t room = t->cap - t->body.size();
    if (bytes > room) {
        t->body.append(data, room);
        t->over_cap = true;
        return 0;
    }
    t->body.append(data, bytes);
    return bytes;
}

curl_http_client::curl_http_client(std::chrono::milliseconds timeout, std::chrono::milliseconds connect_timeout,
                                   std::size_t body_cap)
    : timeout_(timeout), connect_timeout_(connect_timeout), body_cap_(body_cap) {}

curl_http_client::~curl_http_client() {
    for (auto& [id, t] : running_) curl_multi_remove_handle(as_multi(multi_), t->easy);
    running_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(as_multi(multi_));
}

void curl_http_client::fail_later(request_id id, std::string error) {
    http_response response;
    response.id = id;
    response.error = std::move(error);
    failed_early_.push_back(std::move(response));
}

request_id curl_http_client::start_get(const std::string& url) {
    const request_id id = ++last_id_;
    // libcurl starts its TLS library with itself, whatever the URL: a game
    // that asks nothing pays for neither.
    if (multi_ == nullptr) {
        global_init_once();
        multi_ = curl_multi_init();
    }
    auto t = std::make_unique<transfer>();
    t->id = id;
    t->cap = body_cap_;
    t->easy = curl_easy_init();
    if (multi_ == nullptr || t->easy == nullptr) {
        fail_later(id, "cannot start an HTTP request (out of memory)");
        return id;
    }
    CURL* easy = t->easy;
    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 0L);  // an error status still delivers its body
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_timeout_.count()));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_USERAGENT, "Durnhollow");
    set(CURLOPT_WRITEFUNCTION, &keep_body);
    set(CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    set(CURLOPT_ERRORBUFFER, static_cast<char*>(t->error));
    set(CURLOPT_PRIVATE, static_cast<void*>(t.get()));
    set(CURLOPT_DEBUGFUNCTION, &watch_notes);
    set(CURLOPT_DEBUGDATA, static_cast<void*>(&t->excess));
    set(CURLOPT_VERBOSE, 1L);
    if (code != CURLE_OK) {
        fail_later(id, curl_easy_strerror(code));
        return id;
    }
    if (const CURLMcode added = curl_multi_add_handle(as_multi(multi_), easy); added != CURLM_OK) {
        fail_later(id, curl_multi_strerror(added));
        return id;
    }
    running_.emplace(id, std::move(t));
    return id;
}

void curl_http_client::poll(std::vector<http_response>& finished) {
    finished.insert(finished.end(), std::make_move_iterator(failed_early_.begin()),
                    std::make_move_iterator(failed_early_.end()));
    failed_early_.clear();
    if (running_.empty()) return;

    int still_running = 0;
    curl_multi_perform(as_multi(multi_), &still_running);

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(as_multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        const CURLcode code = message->data.result;

        http_response response;
        response.id = t->id;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && t->over_cap)) {
            response.received = true;
            response.status = static_cast<int>(status);
            response.body = std::move(t->body);
            response.body_over_cap = t->over_cap;
            response.body_off_length = t->excess;
        } else {
            response.error = t->error[0] != '\0' ? t->error : curl_easy_strerror(code);
        }
        finished.push_back(std::move(response));
        drop(t->id);  // t is gone after this
    }
}

void curl_http_client::drop(request_id id) {
    const auto found = running_.find(id);
    if (found == running_.end()) return;
    curl_multi_remove_handle(as_multi(multi_), found->second->easy);
    running_.erase(found);
}

void curl_http_client::cancel(request_id id) {
    drop(id);
    std::erase_if(failed_early_, [id](const http_response& r) { return r.id == id; });
}

}  // namespace platform
