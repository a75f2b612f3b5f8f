#pragma once
#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/timeserver/minute_clock.h"
#include "app/timeserver/timeserver_options.h"
#include "platform/result.h"

struct ssl_ctx_st;

namespace timeserver {

class client_gate;
class time_routes;

// The HTTP(S) side: one path answers GET and HEAD with the current minute and
// other methods with 405; every other path is 404. bind() first, then run() on one thread; stop() from another.
//
// Connections are accepted here and each is served on a thread of its own,
// up to the caps in the options, so that slow clients only ever hold their
// own threads: a client that is quick is answered at once whatever the others
// do. httplib reads the requests and writes the answers.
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
    using worker_list = std::list<std::thread>;

    platform::result load_tls();
    void accept_one();
    void serve(int socket, const std::string& address, bool crowded);
    void join_finished();
    void end_connections();

    timeserver_options options_;
    minute_clock clock_;
    std::unique_ptr<time_routes> routes_;
    std::unique_ptr<client_gate> gate_;
    ssl_ctx_st* tls_ = nullptr;
    int listener_ = -1;
    int wake_read_ = -1;  // stop() writes a byte here to end the accept loop
    int wake_write_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<phase> phase_{phase::idle};

    // The accept loop owns the worker list; a worker only reports itself done.
    worker_list workers_;
    std::mutex connections_mutex_;
    std::set<int> open_sockets_;  // shut down on stop, so that no worker waits out its deadline
    std::vector<worker_list::iterator> finished_;
};

}  // namespace timeserver
