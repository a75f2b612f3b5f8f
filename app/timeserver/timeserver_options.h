#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/timeserver/clock_speed.h"
#include "platform/time_port.h"

namespace timeserver {

// What the time server was asked to do, already checked.
struct timeserver_options {
    static constexpr int default_port = platform::default_time_port;

    std::string host = "127.0.0.1";
    int port = default_port;  // 0: any free port
    clock_speed speed = clock_speed::real_time();
    std::optional<std::int64_t> start_minute;  // none: the real current minute
    std::string cert_file;                     // both set: serve HTTPS
    std::string key_file;
    std::string port_file;
    bool allow_remote = false;

    // Limits against slow or greedy clients; not on the command line. A time
    // request is one short line and a header or two, so a client gets little
    // time to send it, and a kept-alive client that goes quiet is let go soon.
    std::chrono::milliseconds request_timeout{2000};  // from connecting, or the last answer, to a whole request
    std::chrono::milliseconds write_timeout{5000};    // for each wait for room to write the answer
    // A kept-alive connection waits this long for the next request, and every
    // answer says so (Keep-Alive: timeout=...). Longer than the game's second
    // between requests, so that its connection lasts; a shorter wait lost
    // the race with the game's next request every other time.
    std::chrono::seconds keep_alive_idle{5};
    // For a connection over its address's cap: a whole request at once, or it goes.
    std::chrono::milliseconds crowded_request_timeout{250};
    int requests_per_connection = 100;
    std::size_t connections_per_client = 16;  // open at once from one address with the full request time
    std::size_t connections_in_all = 512;     // one thread each

    bool tls() const { return !cert_file.empty(); }
};

}  // namespace timeserver
