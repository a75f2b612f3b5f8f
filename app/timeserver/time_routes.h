#pragma once
#include <httplib.h>

#include <chrono>

#include "app/timeserver/minute_clock.h"

namespace timeserver {

// What the server answers, on top of httplib's request reading and response
// writing. The connections themselves are ours (see time_server).
class time_routes final : public httplib::Server {
public:
    // keep_alive: how long a connection waits for its next request, as the
    // answers tell the client.
    time_routes(const minute_clock& clock, std::chrono::seconds keep_alive);

    // Reads one request from stream and answers it. closed is set when the
    // connection must end after this answer; last asks for that. False when
    // no request could be read.
    bool answer(httplib::Stream& stream, bool last, bool& closed);

    // The most of a refused request's body read and thrown away, so that its
    // answer is not lost to a reset and the next request on the connection
    // is not read from the body's bytes. A longer one ends the connection.
    static constexpr std::size_t body_drain_cap = 64 * 1024;
};

}  // namespace timeserver
