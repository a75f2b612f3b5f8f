#pragma once
#include <poll.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"
#include "platform/result.h"

namespace platform {

// What the game's HTTP library (libdurnhollow-http, built from curl_transfers
// and loaded at run time by http_library_file) offers: transfers driven by one
// thread, and curl's own reading of a URL. libcurl and the TLS, LDAP, SSH...
// libraries it brings are loaded with it, so a start that asks nothing of the
// network pays for none of them.

struct http_limits {
    std::chrono::milliseconds timeout;
    std::chrono::milliseconds connect_timeout;
    std::size_t body_cap;
};

// GET transfers, all driven from the one thread that owns them, without
// blocking: its own wait (a window's event wait) sleeps on the sockets and
// the time they name, then perform() moves on what is ready.
class http_transfers {
public:
    virtual ~http_transfers() = default;
    // Starts a GET of url as request `id`, sending what it can at once:
    // empty, or why it cannot start.
    virtual std::string start(request_id id, const std::string& url) = 0;
    virtual void cancel(request_id id) = 0;
    // Whether a transfer is under way or its answer waits for perform().
    virtual bool running() const = 0;
    // Moves on every transfer whose socket is ready or whose time came;
    // those that ended go into finished. Never blocks.
    virtual void perform(std::vector<http_response>& finished) = 0;
    // The sockets the transfers wait on, with what for (poll's events).
    virtual void wait_points(std::vector<pollfd>& into) const = 0;
    // Milliseconds until perform() must run whatever the sockets do (a
    // time-out, a retry, an answer already in: 0); negative for never.
    virtual long due_in_ms() const = 0;
};

// The URL's scheme (lower case) and host as curl connects to it (numbers
// normalised, IPv6 without brackets); or why curl would not fetch it.
struct url_reading {
    result outcome;
    std::string scheme;
    std::string host;
};

struct http_library {
    int version;
    std::unique_ptr<http_transfers> (*open_transfers)(const http_limits& limits);
    url_reading (*read_url)(std::string_view url);
};

// Bumped whenever http_library or http_transfers changes, so that a stale
// library is refused with a message instead of called wrongly.
inline constexpr int http_library_version = 2;
// The library's one exported function: extern "C" const http_library* NAME().
inline constexpr const char* http_library_entry = "durnhollow_http_library";

}  // namespace platform
