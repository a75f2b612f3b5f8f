#include "app/timeserver/time_routes.h"

#include "app/timeserver/time_server.h"

namespace timeserver {

time_routes::time_routes(const minute_clock& clock) {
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
