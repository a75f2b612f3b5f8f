#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/timeserver/clock_speed.h"

namespace timeserver {

// What the time server was asked to do, already checked.
struct timeserver_options {
    static constexpr int default_port = 8642;

    std::string host = "127.0.0.1";
    int port = default_port;  // 0: any free port
    clock_speed speed = clock_speed::real_time();
    std::optional<std::int64_t> start_minute;  // none: the real current minute
    std::string cert_file;                     // both set: serve HTTPS
    std::string key_file;
    std::string port_file;
    bool allow_remote = false;

    bool tls() const { return !cert_file.empty(); }
};

}  // namespace timeserver
