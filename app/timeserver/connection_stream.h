#pragma once
#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <string>

namespace timeserver {

// One accepted connection as httplib reads and writes it, plain or TLS, on a
// non-blocking socket. Reading has a deadline for the whole request, not for
// each byte: a client that sends half a request and waits, or one byte a
// second, holds its connection only that long.
class connection_stream final : public httplib::Stream {
public:
    using steady = std::chrono::steady_clock;

    // tls may be null; the stream does not own the socket or the TLS session.
    connection_stream(int socket, SSL* tls, std::chrono::milliseconds write_timeout);

    // Reads from now on must be done by then.
    void read_by(steady::time_point deadline) { read_deadline_ = deadline; }
    // The TLS handshake, by the read deadline.
    bool handshake();
    // A polite TLS close, never waiting for the peer's answer.
    void close_tls();

    // True once a byte can be read; false when the read deadline passes first.
    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    // Writes all of it, each wait for room bounded by the write time-out.
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    // Waits for the events, or for the peer to hang up, until the deadline.
    bool wait(short events, steady::time_point deadline) const;
    // After a TLS call returned `code`: waits as it asks, false when it failed.
    bool wait_for_tls(int code, steady::time_point deadline) const;

    int socket_;
    SSL* tls_;
    std::chrono::milliseconds write_timeout_;
    steady::time_point read_deadline_;
};

}  // namespace timeserver
