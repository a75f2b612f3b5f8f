/*
 * Gives httplib blocking-style reads and writes over a non-blocking socket. Each operation is
 * tried first, and only when it cannot go on does it wait in poll() for what it needs, up to a
 * deadline, and try again. Reads and the handshake share the deadline set by read_by(), while
 * writes get a fresh time-out as they progress. TLS and plain connections differ only in the calls
 * made and in how their results are judged.
 */
#include "app/timeserver/connection_stream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <climits>

namespace timeserver {

namespace {

// For any other address family ip becomes empty and port keeps the caller's value.
void address_text(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// SSL_read and SSL_write take an int length; a larger buffer is simply handled in several calls.
int clamp_to_int(size_t size) {
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

}  // namespace

// The read deadline starts out already passed, so read_by() must come before handshake() or any
// read that has to wait.
connection_stream::connection_stream(int socket, SSL* tls, std::chrono::milliseconds write_timeout)
    : socket_(socket), tls_(tls), write_timeout_(write_timeout), read_deadline_(steady::now()) {}

bool connection_stream::wait(short events, steady::time_point deadline) const {
    for (;;) {
        // Rounded up, since rounding down would turn the last part of a millisecond into 0 and
        // time out early. It is worked out anew on each pass, so interrupting signals cannot
        // stretch the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd watched{socket_, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (ready > 0) {
            return true;  // readable, writable, or gone: the next call tells which
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool connection_stream::wait_for_tls(int code, steady::time_point deadline) const {
    // TLS may need the opposite direction from the caller's, such as reading during a write, so
    // the events come from OpenSSL and not from the operation.
    switch (SSL_get_error(tls_, code)) {
        case SSL_ERROR_WANT_READ: return wait(POLLIN, deadline);
        case SSL_ERROR_WANT_WRITE: return wait(POLLOUT, deadline);
        default: return false;
    }
}

bool connection_stream::handshake() {
    for (;;) {
        // Calling SSL_accept again after a wait resumes the handshake where it stopped.
        const int done = SSL_accept(tls_);
        if (done == 1) {
            return true;
        }
        if (!wait_for_tls(done, read_deadline_)) {
            return false;
        }
    }
}

void connection_stream::close_tls() {
    if (tls_ != nullptr) {
        SSL_shutdown(tls_);
    }
}

bool connection_stream::is_readable() const {
    // Bytes already decrypted sit inside the TLS session, where poll() on the socket cannot see
    // them; without this check a request that has arrived could time out.
    if (tls_ != nullptr && SSL_pending(tls_) > 0) {
        return true;
    }
    return wait(POLLIN, read_deadline_);
}

bool connection_stream::is_writable() const {
    return wait(POLLOUT, steady::now() + write_timeout_);
}

ssize_t connection_stream::read(char* ptr, size_t size) {
    for (;;) {
        if (tls_ != nullptr) {
            const int got = SSL_read(tls_, ptr, clamp_to_int(size));
            if (got > 0) {
                return got;
            }
            // The peer closed its TLS side in good order: an end of stream, reported as 0 just as
            // recv() does.
            if (SSL_get_error(tls_, got) == SSL_ERROR_ZERO_RETURN) {
                return 0;
            }
            if (!wait_for_tls(got, read_deadline_)) {
                return -1;
            }
            continue;
        }
        const ssize_t got = ::recv(socket_, ptr, size, 0);
        if (got >= 0) {
            return got;
        }
        if (errno == EINTR) {
            continue;
        }
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait(POLLIN, read_deadline_)) {
            return -1;
        }
    }
}

ssize_t connection_stream::write(const char* ptr, size_t size) {
    size_t sent = 0;
    while (sent < size) {
        // Renewed on each pass, so the time-out limits a stall and not the whole answer.
        const auto deadline = steady::now() + write_timeout_;
        if (tls_ != nullptr) {
            // After a wait, sent is unchanged, so the call is repeated with the same arguments, as
            // OpenSSL requires of a retried write.
            const int wrote = SSL_write(tls_, ptr + sent, clamp_to_int(size - sent));
            if (wrote > 0) {
                sent += static_cast<size_t>(wrote);
            } else if (!wait_for_tls(wrote, deadline)) {
                return -1;
            }
            continue;
        }
        // MSG_NOSIGNAL: a client gone mid-answer is an error here, not a SIGPIPE.
        const ssize_t wrote = ::send(socket_, ptr + sent, size - sent, MSG_NOSIGNAL);
        if (wrote >= 0) {
            sent += static_cast<size_t>(wrote);
        } else if (errno != EINTR && ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait(POLLOUT, deadline))) {
            return -1;
        }
    }
    return static_cast<ssize_t>(sent);
}

void connection_stream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // When the call fails, as it does once the peer is gone, ip and port are left as the caller
    // set them.
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        address_text(address, ip, port);
    }
}

void connection_stream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        address_text(address, ip, port);
    }
}

}  // namespace timeserver
