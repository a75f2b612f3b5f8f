#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "app/timeserver/minute_clock.h"
#include "app/timeserver/timeserver_options.h"
#include "platform/result.h"

namespace httplib {
class Server;
}

namespace timeserver {

// The HTTP(S) side: one path answers with the current minute, everything
// else is 404. bind() first, then run() on one thread; stop() from another.
class time_server {
public:
    static constexpr const char* time_path = "/time/minutes-since-unix-epoch.php";

    time_server(timeserver_options options, minute_clock clock);
    ~time_server();
    time_server(const time_server&) = delete;
    time_server& operator=(const time_server&) = delete;

    // Loads the certificate when serving HTTPS, then opens the listening
    // socket: from here on connections queue up even before run().
    platform::result bind();
    int port() const { return port_; }
    std::string url() const;

    // Serves until stop(). False when serving ended for another reason.
    bool run();
    // Safe from any thread, before, during or after run(); when run() has
    // started, returns only once it has returned.
    void stop();

private:
    enum class phase { idle, running, finished };

    timeserver_options options_;
    minute_clock clock_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<phase> phase_{phase::idle};
};

}  // namespace timeserver
