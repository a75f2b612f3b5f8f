#include "platform/real/curl_transfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace platform {

struct curl_transfers::transfer {
    request_id id = 0;
    CURL* easy = nullptr;
    void* multi = nullptr;
    std::size_t cap = 0;
    std::string body;
    bool over_cap = false;
    bool excess = false;
    char error[CURL_ERROR_SIZE] = {};

    ~transfer() {
        if (easy == nullptr) return;
        curl_multi_remove_handle(static_cast<CURLM*>(multi), easy);
        curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* as_multi(void* handle) {
    return static_cast<CURLM*>(handle);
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
std::size_t curl_transfers::keep_body(char* data, std::size_t size, std::size_t count, void* user) {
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

int curl_transfers::on_socket(void* /*easy*/, int socket, int what, void* self, void* /*socket_data*/) {
    auto& sockets = static_cast<curl_transfers*>(self)->sockets_;
    if (what == CURL_POLL_REMOVE) {
        sockets.erase(socket);
        return 0;
    }
    short events = 0;
    if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) events |= POLLIN;
    if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) events |= POLLOUT;
    sockets[socket] = events;
    return 0;
}

curl_transfers::curl_transfers(const http_limits& limits) : limits_(limits) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) return;
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) return;
    CURLMcode code = CURLM_OK;
    const auto set = [&](CURLMoption option, auto value) {
        if (code == CURLM_OK) code = curl_multi_setopt(multi, option, value);
    };
    set(CURLMOPT_SOCKETFUNCTION, &on_socket);
    set(CURLMOPT_SOCKETDATA, static_cast<void*>(this));
    if (code != CURLM_OK) {
        curl_multi_cleanup(multi);
        return;
    }
    multi_ = multi;
}

curl_transfers::~curl_transfers() {
    running_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(as_multi(multi_));
}

std::string curl_transfers::start(request_id id, const std::string& url) {
    if (multi_ == nullptr) return "cannot start libcurl";
    auto t = std::make_unique<transfer>();
    t->id = id;
    t->cap = limits_.body_cap;
    t->easy = curl_easy_init();
    if (t->easy == nullptr) return "cannot start an HTTP request (out of memory)";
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
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect_timeout.count()));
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
    if (code != CURLE_OK) return curl_easy_strerror(code);
    if (const CURLMcode added = curl_multi_add_handle(as_multi(multi_), easy); added != CURLM_OK)
        return curl_multi_strerror(added);
    t->multi = multi_;
    running_.emplace(id, std::move(t));
    // The request goes out now (on a kept connection, all of it), so that
    // the next wake is its answer.
    act(CURL_SOCKET_TIMEOUT, 0);
    return {};
}

void curl_transfers::act(int socket, int events) {
    int still_running = 0;
    curl_multi_socket_action(as_multi(multi_), socket, events, &still_running);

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
        ended_.push_back(std::move(response));
        running_.erase(t->id);  // t is gone after this
    }
}

void curl_transfers::perform(std::vector<http_response>& finished) {
    if (!running_.empty()) {
        // Which sockets are ready, asked without waiting: the caller's wait
        // may have ended for something else, or not have run at all.
        std::vector<pollfd> ready;
        wait_points(ready);
        if (!ready.empty() && ::poll(ready.data(), ready.size(), 0) > 0) {
            for (const pollfd& p : ready) {
                if (p.revents == 0) continue;
                int events = 0;
                // A hang-up is read as such: curl finds the end of the stream.
                if ((p.revents & (POLLIN | POLLHUP | POLLERR)) != 0) events |= CURL_CSELECT_IN;
                if ((p.revents & POLLOUT) != 0) events |= CURL_CSELECT_OUT;
                if ((p.revents & POLLERR) != 0) events |= CURL_CSELECT_ERR;
                act(p.fd, events);
            }
        }
        if (curl_timer_ms() == 0) act(CURL_SOCKET_TIMEOUT, 0);
    }
    std::move(ended_.begin(), ended_.end(), std::back_inserter(finished));
    ended_.clear();
}

void curl_transfers::cancel(request_id id) {
    running_.erase(id);
    std::erase_if(ended_, [id](const http_response& r) { return r.id == id; });
}

long curl_transfers::curl_timer_ms() const {
    long ms = -1;
    if (curl_multi_timeout(as_multi(multi_), &ms) != CURLM_OK) return -1;
    return ms;
}

// Nothing is named while no transfer runs: a kept connection waits for the
// next request on its own, and a timer of curl's with nothing to time must
// not keep the caller awake.
void curl_transfers::wait_points(std::vector<pollfd>& into) const {
    if (running_.empty()) return;
    for (const auto& [socket, events] : sockets_) into.push_back({socket, events, 0});
}

long curl_transfers::due_in_ms() const {
    if (!ended_.empty()) return 0;
    if (running_.empty()) return -1;
    return curl_timer_ms();
}

}  // namespace platform
