#include "app/timeserver/time_routes.h"

#include <algorithm>
#include <charconv>

#include "app/timeserver/time_server.h"

namespace timeserver {

namespace {

// The connection whose request is being answered on this thread: the
// library hands its handlers the request, not the stream it came on.
thread_local httplib::Stream* answering = nullptr;
thread_local bool close_after = false;

// Reads and drops the body the library leaves unread for a refused method;
// false when it cannot (no length, too long, or the client stops sending).
bool drain_body(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding")) return false;
    if (!request.has_header("Content-Length")) return true;
    const std::string length = request.get_header_value("Content-Length");
    std::size_t left = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), left);
    if (error != std::errc() || end != length.data() + length.size() || left > time_routes::body_drain_cap)
        return false;
    char buffer[4096];
    while (left > 0) {
        const ssize_t got = answering->read(buffer, std::min(left, sizeof buffer));
        if (got <= 0) return false;
        left -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

bool time_routes::answer(httplib::Stream& stream, bool last, bool& closed) {
    answering = &stream;
    close_after = false;
    const bool answered = process_request(stream, last, closed, nullptr);
    closed = closed || close_after;
    answering = nullptr;
    return answered;
}

time_routes::time_routes(const minute_clock& clock, std::chrono::seconds keep_alive) {
    set_keep_alive_timeout(static_cast<time_t>(keep_alive.count()));
    // Everything is answered here, before the library's own routing, which
    // would refuse a bodiless POST as malformed.
    set_pre_routing_handler([&clock](const httplib::Request& request, httplib::Response& response) {
        if (request.path != time_server::time_path) {
            response.status = 404;
            response.set_content("not found\n", "text/plain");
        } else if (request.method == "GET" || request.method == "HEAD") {
            // The library leaves the body out of a HEAD answer, headers and all else alike.
            response.set_header("Cache-Control", "no-store");
            response.set_content(std::to_string(clock.minute_now()), "text/plain");
        } else {
            response.status = 405;
            response.set_header("Allow", "GET, HEAD");
            if (answering == nullptr || !drain_body(request)) {
                close_after = true;
                response.set_header("Connection", "close");
            }
            response.set_content("method not allowed\n", "text/plain");
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    // Called for every answer of 400 and up, ours too: only fill in those the
    // library made itself (a malformed request, say).
    set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            response.set_content(response.status == 404 ? "not found\n" : "bad request\n", "text/plain");
        }
    });
}

}  // namespace timeserver
