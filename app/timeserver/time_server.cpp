#include "app/timeserver/time_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>

#include "app/timeserver/client_gate.h"
#include "app/timeserver/connection_stream.h"
#include "app/timeserver/time_routes.h"

namespace timeserver {

namespace {

platform::result readable(const std::string& file, const char* what) {
    if (!std::ifstream(file)) {
        return platform::result::failure(std::string("cannot read the ") + what + " file '" + file + "'");
    }
    return platform::result::success();
}

void close_if_open(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The listening socket on host:port (0: any free port), or -1.
int listen_on(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int listener = -1;
    for (const addrinfo* at = found; at != nullptr && listener < 0; at = at->ai_next) {
        listener = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, at->ai_protocol);
        if (listener < 0) {
            continue;
        }
        // SO_REUSEADDR alone: a quick restart on the same port works, but a
        // second server cannot share the port (SO_REUSEPORT would let it, and
        // answer half of the requests with its own time).
        const int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(listener, at->ai_addr, at->ai_addrlen) != 0 || ::listen(listener, SOMAXCONN) != 0) {
            close_if_open(listener);
        }
    }
    ::freeaddrinfo(found);
    return listener;
}

int port_of(int listener) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return -1;
    }
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

}  // namespace

time_server::time_server(timeserver_options options, minute_clock clock)
    : options_(std::move(options)),
      clock_(clock),
      gate_(std::make_unique<client_gate>(options_.connections_per_client, options_.connections_in_all)) {}

time_server::~time_server() {
    stop();
    close_if_open(listener_);
    close_if_open(wake_read_);
    close_if_open(wake_write_);
    SSL_CTX_free(tls_);
}

platform::result time_server::load_tls() {
    if (auto cert = readable(options_.cert_file, "certificate"); !cert) {
        return cert;
    }
    if (auto key = readable(options_.key_file, "private key"); !key) {
        return key;
    }
    tls_ = SSL_CTX_new(TLS_server_method());
    const bool usable = tls_ != nullptr && SSL_CTX_set_min_proto_version(tls_, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(tls_, options_.cert_file.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(tls_, options_.key_file.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(tls_) == 1;
    ERR_clear_error();
    if (!usable) {
        SSL_CTX_free(tls_);
        tls_ = nullptr;
        return platform::result::failure("cannot serve HTTPS with certificate '" + options_.cert_file + "' and key '" +
                                         options_.key_file +
                                         "': they must be PEM files and the key must match the certificate");
    }
    return platform::result::success();
}

platform::result time_server::bind() {
    if (options_.tls() && tls_ == nullptr) {
        if (auto loaded = load_tls(); !loaded) {
            return loaded;
        }
    }
    if (!routes_) {
        routes_ = std::make_unique<time_routes>(clock_, options_.keep_alive_idle);
    }
    if (wake_read_ < 0) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            return platform::result::failure(std::string("cannot start the server: ") +
                                             std::error_code(errno, std::system_category()).message());
        }
        wake_read_ = ends[0];
        wake_write_ = ends[1];
    }
    close_if_open(listener_);
    listener_ = listen_on(options_.host, options_.port);
    port_ = listener_ >= 0 ? port_of(listener_) : -1;
    if (port_ < 0) {
        close_if_open(listener_);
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
    if (listener_ < 0) {
        return false;
    }
    // Publish "running" before looking at the stop request; stop() does the
    // reverse, so one of the two always sees the other.
    phase_ = phase::running;
    bool served = true;
    while (!stopping_) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
        // Wakes now and then even when idle, to join the workers that are done.
        const int ready = ::poll(watched, 2, 1000);
        join_finished();
        if (ready < 0 && errno != EINTR) {
            served = false;
            break;
        }
        if (ready > 0 && (watched[0].revents & POLLIN) != 0 && !stopping_) {
            accept_one();
        }
    }
    end_connections();
    phase_ = phase::finished;
    return served;
}

void time_server::accept_one() {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int socket = ::accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) {
        // Out of descriptors: give the workers a moment to close some rather
        // than spin on the waiting connection.
        if (errno == EMFILE || errno == ENFILE) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return;
    }
    const std::string address = client_gate::address_of(peer);
    const client_gate::admission admitted = gate_->admit(address);
    if (admitted == client_gate::admission::refused) {
        ::close(socket);
        return;
    }
    const bool crowded = admitted == client_gate::admission::crowded;
    // Each answer is one small write: without this, the body waits for the
    // client's delayed acknowledgement of the headers (some 40 ms a request).
    const int no_delay = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &no_delay, sizeof no_delay);
    {
        const std::lock_guard lock(connections_mutex_);
        open_sockets_.insert(socket);
    }
    const auto worker = workers_.emplace(workers_.end());
    try {
        *worker = std::thread([this, socket, address, crowded, worker] {
            serve(socket, address, crowded);
            const std::lock_guard lock(connections_mutex_);
            finished_.push_back(worker);
        });
    } catch (const std::system_error&) {  // no thread to be had: this one client goes unanswered
        workers_.erase(worker);
        {
            const std::lock_guard lock(connections_mutex_);
            open_sockets_.erase(socket);
        }
        gate_->leave(address);
        ::close(socket);
    }
}

namespace {

// Closing a socket with bytes from the client still unread resets the
// connection, and the reset can overtake the answer on its way: tell the
// client we are done first, then read what it still sends, for a moment.
void close_gently(int socket) {
    ::shutdown(socket, SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    char buffer[4096];
    for (std::size_t read = 0; read < 64 * 1024;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        pollfd watched{socket, POLLIN, 0};
        if (left <= 0 || ::poll(&watched, 1, static_cast<int>(left)) <= 0) return;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        read += static_cast<std::size_t>(got);
    }
}

}  // namespace

void time_server::serve(int socket, const std::string& address, bool crowded) {
    // A client that leaves mid-answer makes a write fail; TLS writes would
    // raise SIGPIPE for that, here it is blocked for this thread only.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);

    SSL* tls = nullptr;
    if (tls_ != nullptr) {
        tls = SSL_new(tls_);
        if (tls != nullptr && SSL_set_fd(tls, socket) != 1) {
            SSL_free(tls);
            tls = nullptr;
        }
    }
    using steady = connection_stream::steady;
    connection_stream stream(socket, tls, options_.write_timeout);
    auto deadline = steady::now() + (crowded ? options_.crowded_request_timeout : options_.request_timeout);
    stream.read_by(deadline);
    if (tls_ == nullptr || (tls != nullptr && stream.handshake())) {
        for (int answered = 1; !stopping_; ++answered) {
            bool closed = false;
            const bool last = answered >= options_.requests_per_connection;
            // Past the deadline the request was cut short (and answered 400):
            // such a client gets no second try on this connection.
            if (!routes_->answer(stream, last, closed) || closed || last || steady::now() >= deadline) {
                break;
            }
            // Between requests a client may wait a little, then must send the
            // next one whole within the request time.
            stream.read_by(steady::now() + options_.keep_alive_idle);
            if (!stream.is_readable()) {
                break;
            }
            deadline = steady::now() + options_.request_timeout;
            stream.read_by(deadline);
        }
        stream.close_tls();
    }
    SSL_free(tls);
    ERR_clear_error();  // OpenSSL keeps errors per thread; this thread is about to end

    close_gently(socket);
    {
        const std::lock_guard lock(connections_mutex_);
        open_sockets_.erase(socket);
    }
    ::close(socket);
    gate_->leave(address);
}

void time_server::join_finished() {
    std::vector<worker_list::iterator> done;
    {
        const std::lock_guard lock(connections_mutex_);
        done.swap(finished_);
    }
    for (const auto worker : done) {
        worker->join();
        workers_.erase(worker);
    }
}

void time_server::end_connections() {
    {
        const std::lock_guard lock(connections_mutex_);
        for (const int socket : open_sockets_) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
    const std::lock_guard lock(connections_mutex_);
    finished_.clear();
}

void time_server::stop() {
    stopping_ = true;
    if (wake_write_ >= 0) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(wake_write_, &wake, 1);
    }
    if (phase_ == phase::idle) {
        return;
    }
    while (phase_ != phase::finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace timeserver
