#include "app/timeserver/time_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace timeserver {

namespace {

platform::result readable(const std::string& file, const char* what) {
    if (!std::ifstream(file)) {
        return platform::result::failure(std::string("cannot read the ") + what + " file '" + file + "'");
    }
    return platform::result::success();
}

}  // namespace

time_server::time_server(timeserver_options options, minute_clock clock)
    : options_(std::move(options)), clock_(clock) {}

time_server::~time_server() { stop(); }

platform::result time_server::bind() {
    if (options_.tls()) {
        if (auto cert = readable(options_.cert_file, "certificate"); !cert) {
            return cert;
        }
        if (auto key = readable(options_.key_file, "private key"); !key) {
            return key;
        }
        auto tls = std::make_unique<httplib::SSLServer>(options_.cert_file.c_str(), options_.key_file.c_str());
        if (!tls->is_valid()) {
            return platform::result::failure("cannot serve HTTPS with certificate '" + options_.cert_file +
                                             "' and key '" + options_.key_file +
                                             "': they must be PEM files and the key must match the certificate");
        }
        server_ = std::move(tls);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }

    // Everything is answered here, before the library's own routing, which
    // would serve HEAD like GET and refuse a bodiless POST as malformed.
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" && request.path == time_path) {
            response.set_header("Cache-Control", "no-store");
            response.set_content(std::to_string(clock_.minute_now()), "text/plain");
        } else {
            response.status = 404;
            response.set_content("not found\n", "text/plain");
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_content(response.status == 404 ? "not found\n" : "bad request\n", "text/plain");
    });
    // The library's default also sets SO_REUSEPORT, which would let a second
    // server share the port and answer half of the requests with its own time.
    // SO_REUSEADDR alone still allows a quick restart on the same port.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Short, so that a stop does not wait long on an idle kept-alive client.
    server_->set_keep_alive_timeout(1);

    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host);
    } else {
        port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    if (port_ < 0) {
        port_ = 0;
        return platform::result::failure(
            "cannot listen on " + options_.host + " port " + std::to_string(options_.port) +
            (options_.port == 0 ? std::string(": the address is not available here")
                                : std::string(": the port may be in use, or the address is not available here")));
    }
    return platform::result::success();
}

std::string time_server::url() const {
    const bool bare_ipv6 = options_.host.find(':') != std::string::npos;
    return std::string(options_.tls() ? "https" : "http") + "://" + (bare_ipv6 ? "[" : "") + options_.host +
           (bare_ipv6 ? "]" : "") + ":" + std::to_string(port_) + time_path;
}

bool time_server::run() {
    if (!server_) {
        return false;
    }
    // Publish "running" before looking at the stop request; stop() does the
    // reverse, so one of the two always sees the other.
    phase_ = phase::running;
    bool served = true;
    if (!stopping_) {
        served = server_->listen_after_bind() || stopping_;
    }
    phase_ = phase::finished;
    return served;
}

void time_server::stop() {
    stopping_ = true;
    if (phase_ == phase::idle || !server_) {
        return;
    }
    // The library ignores a stop that comes before its accept loop is up, so
    // keep asking until run() has returned.
    while (phase_ != phase::finished) {
        server_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace timeserver
