/*
 * Tests the time server over real loopback sockets: its answers by method and path, its patience
 * with slow clients, keep-alive, speed, stopping and TLS. Most tests start a running_server, which
 * binds a free port and serves on its own thread, and read the port back from it once the bind has
 * succeeded. httplib clients send the ordinary requests, while slow_client and raw_exchange write
 * the bytes themselves where a request must be unfinished or oddly joined. The gate that counts
 * connections is also tested alone, without sockets.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/timeserver/client_gate.h"
#include "app/timeserver/minute_clock.h"
#include "app/timeserver/time_server.h"
#include "app/timeserver/timeserver_options.h"

namespace {

using timeserver::time_server;
using timeserver::timeserver_options;

// Eight digits long, which the keep-alive test relies on when it waits for a whole body.
constexpr std::int64_t start_minute = 29'000'000;

// A server on a free loopback port, serving on its own thread for one test.
class running_server {
public:
    // The bind happens on the test's own thread, so its result and the port are settled when the
    // constructor returns; only run() moves to the other thread, and only after a successful bind.
    // Any port in the options is overwritten with 0, which lets the system choose a free one.
    explicit running_server(timeserver_options options) {
        options.port = 0;
        server_ = std::make_unique<time_server>(
            options, timeserver::minute_clock(start_minute, std::chrono::nanoseconds(0), options.speed,
                                              timeserver::minute_clock::steady::now()));
        bound_ = server_->bind();
        if (bound_) {
            thread_ = std::thread([this] { server_->run(); });
        }
    }
    ~running_server() {
        // The stop has to come before the join, which waits for run() to return. After a failed
        // bind no thread was started, and joining such a std::thread would throw, hence the test
        // for joinable.
        server_->stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    // Tests assert this before they use the server, since a failed bind leaves nothing serving;
    // error then holds the reason.
    const platform::result& bound() const { return bound_; }
    time_server& server() { return *server_; }

private:
    std::unique_ptr<time_server> server_;
    platform::result bound_;
    // Uses server_ through this, so the destructor joins it before any member is destroyed.
    std::thread thread_;
};

class time_server_http : public testing::Test {
protected:
    // Members are made in the order they are declared, and the client needs the port that this one
    // has bound. They go in reverse, so the client is gone before the server stops.
    running_server running{timeserver_options{}};
    httplib::Client client{"127.0.0.1", running.server().port()};
};

TEST_F(time_server_http, serves_the_minute_as_plain_decimal_text) {
    ASSERT_TRUE(running.bound()) << running.bound().error;
    ASSERT_GT(running.server().port(), 0);
    EXPECT_EQ(running.server().url(),
              "http://127.0.0.1:" + std::to_string(running.server().port()) + "/time/minutes-since-unix-epoch.php");

    // The second path adds a query, which must not change the answer.
    for (const char* path : {"/time/minutes-since-unix-epoch.php", "/time/minutes-since-unix-epoch.php?nocache=7"}) {
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200) << path;
        // A test never runs a real minute, so at speed 1 the start minute is exact.
        EXPECT_EQ(reply->body, std::to_string(start_minute)) << path;
        EXPECT_EQ(reply->get_header_value("Content-Type"), "text/plain") << path;
    }
}

TEST_F(time_server_http, answers_404_to_every_other_path_and_405_to_other_methods) {
    ASSERT_TRUE(running.bound()) << running.bound().error;
    // Near misses of the one served path. The X in place of the dot would match if the path were
    // used as a regular expression with its dot unescaped; others would pass a match on a prefix
    // or a suffix, or one that ignores case.
    for (const char* path : {"/", "/time", "/time/", "/time/minutes-since-unix-epochXphp",
                             "/time/minutes-since-unix-epoch.php/", "/time/minutes-since-unix-epoch.php.bak",
                             "/TIME/minutes-since-unix-epoch.php", "/other/time/minutes-since-unix-epoch.php"}) {
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
    const char* path = time_server::time_path;
    const auto post = client.Post(path, "x=1", "application/x-www-form-urlencoded");
    const auto put = client.Put(path, "1", "text/plain");
    const auto remove = client.Delete(path);
    const auto options = client.Options(path);
    const auto patch = client.Patch(path, "1", "text/plain");
    // Each of these is an httplib result, false when no answer came at all, so it is asserted
    // before its status is read. HTTP requires a 405 to carry Allow with the methods that the path
    // does take.
    for (const auto* reply : {&post, &put, &remove, &options, &patch}) {
        ASSERT_TRUE(*reply);
        EXPECT_EQ((*reply)->status, 405);
        EXPECT_EQ((*reply)->get_header_value("Allow"), "GET, HEAD");
    }
    // The connection still works after the refusals.
    const auto again = client.Get(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
}

TEST_F(time_server_http, head_answers_like_get_without_the_body) {
    ASSERT_TRUE(running.bound()) << running.bound().error;
    const auto get = client.Get(time_server::time_path);
    const auto head = client.Head(time_server::time_path);
    ASSERT_TRUE(get && head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->body, "");
    // Content-Length is compared too: HEAD has to announce the length of the body that GET sends,
    // here 8, although its own body is empty.
    for (const char* header : {"Content-Type", "Content-Length", "Cache-Control"})
        EXPECT_EQ(head->get_header_value(header), get->get_header_value(header)) << header;
}

// A raw connection from a chosen loopback address that sends half a request
// and then says nothing more.
class slow_client {
public:
    slow_client(const std::string& from, int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        const char half[] = "GET /time/minutes-since-unix-epoch.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        connected_ = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
                     ::send(socket_, half, sizeof half - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof half - 1);
    }
    ~slow_client() {
        if (socket_ >= 0) ::close(socket_);
    }
    // Lets a growing vector move its clients. The source is left with -1, so that just one object
    // closes the descriptor.
    slow_client(slow_client&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
    slow_client(const slow_client&) = delete;
    slow_client& operator=(const slow_client&) = delete;
    slow_client& operator=(slow_client&&) = delete;

    bool connected() const { return connected_; }
    int socket() const { return socket_; }
    // True once the server has closed the connection (with or without an
    // answer), waiting at most `wait`.
    bool dropped_within(std::chrono::milliseconds wait) const {
        // Polls in slices of 50 ms so that the deadline is looked at again and again; the wait can
        // run over by about one slice. Received bytes are thrown away and the loop goes on,
        // because an answer alone is not yet a close. A recv of 0 is an orderly close and a
        // negative one an error such as a reset, and both count as dropped.
        const auto until = std::chrono::steady_clock::now() + wait;
        char buffer[512];
        while (std::chrono::steady_clock::now() < until) {
            pollfd watched{socket_, POLLIN, 0};
            if (::poll(&watched, 1, 50) <= 0) continue;
            const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) return true;  // whatever answer came first, it has now ended
        }
        return false;
    }

private:
    // Owned by this object, and negative when there is nothing to close: after a failed socket
    // call or after being moved from.
    int socket_;
    bool connected_ = false;
};

TEST(time_server, answers_at_once_while_300_slow_clients_hang_on) {
    struct case_t {
        const char* name;
        bool each_from_its_own_address;  // many hosts, or one greedy host
    };
    // A cap per client can hold back the single address, but not 300 addresses with one connection
    // each, so the second case shows that the server also copes with many clients at once.
    for (const case_t& c : {case_t{"one address", false}, case_t{"300 addresses", true}}) {
        SCOPED_TRACE(c.name);
        running_server running{timeserver_options{}};
        ASSERT_TRUE(running.bound()) << running.bound().error;
        std::vector<slow_client> slow;
        for (int i = 0; i < 300; ++i) {
            const std::string from = c.each_from_its_own_address
                                         ? "127.1." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1)
                                         : std::string("127.0.0.2");
            slow.emplace_back(from, running.server().port());
            ASSERT_TRUE(slow.back().connected()) << from;
        }
        // Let the server take them all in before the real request comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));

        httplib::Client client("127.0.0.1", running.server().port());
        client.set_connection_timeout(1);
        client.set_read_timeout(1);  // a second is plenty for one minute number on loopback
        const auto reply = client.Get(time_server::time_path);
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, std::to_string(start_minute));
    }
}

TEST(time_server, drops_a_client_that_does_not_finish_its_request) {
    timeserver_options options;
    // Short, so that the test is quick. The ten seconds below are only an upper bound, wide enough
    // for a busy machine.
    options.request_timeout = std::chrono::milliseconds(100);
    running_server running(options);
    ASSERT_TRUE(running.bound()) << running.bound().error;
    const slow_client slow("127.0.0.1", running.server().port());
    ASSERT_TRUE(slow.connected());
    EXPECT_TRUE(slow.dropped_within(std::chrono::seconds(10)));
}

TEST(client_gate, crowds_each_client_past_its_cap_and_refuses_past_the_cap_on_all) {
    using admission = timeserver::client_gate::admission;
    timeserver::client_gate gate(2, 4);
    EXPECT_EQ(gate.admit("10.0.0.1"), admission::admitted);
    EXPECT_EQ(gate.admit("10.0.0.1"), admission::admitted);
    EXPECT_EQ(gate.admit("10.0.0.1"), admission::crowded);  // its own cap: let in, on a short leash
    EXPECT_EQ(gate.admit("10.0.0.2"), admission::admitted);
    EXPECT_EQ(gate.admit("10.0.0.3"), admission::refused);  // the cap on all
    gate.leave("10.0.0.1");
    EXPECT_EQ(gate.open(), 3u);
    EXPECT_EQ(gate.admit("10.0.0.3"), admission::admitted);
    EXPECT_EQ(gate.admit("10.0.0.1"), admission::refused);
    gate.leave("10.0.0.1");
    gate.leave("10.0.0.1");
    EXPECT_EQ(gate.admit("10.0.0.1"), admission::admitted);
}

// Slow connections from the game's own address (another program on this
// computer) must not cut the game off: a whole request is always answered,
// and the slow ones past the cap are let go sooner.
TEST(time_server, slow_connections_from_one_address_never_shut_out_a_quick_one_from_it) {
    timeserver_options options;
    options.request_timeout = std::chrono::seconds(20);  // the slow ones within the cap hold on
    running_server running(options);
    ASSERT_TRUE(running.bound()) << running.bound().error;
    std::vector<slow_client> slow;
    // Fills the address exactly up to its cap, so the quick requests that follow are the ones that
    // go past it.
    for (std::size_t i = 0; i < options.connections_per_client; ++i) {
        slow.emplace_back("127.0.0.1", running.server().port());
        ASSERT_TRUE(slow.back().connected());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    int answered = 0;
    for (int i = 0; i < 10; ++i) {
        // A new client for each request means a new connection for each, so all ten have to be let
        // in; one kept-alive connection would be let in once and show little.
        httplib::Client client("127.0.0.1", running.server().port());
        const auto reply = client.Get(time_server::time_path);
        if (reply && reply->status == 200) ++answered;
    }
    EXPECT_EQ(answered, 10);

    // The ordinary timeout is 20 seconds, so a drop within ten can only come from the shorter time
    // given to a client past its cap.
    const slow_client crowded("127.0.0.1", running.server().port());
    ASSERT_TRUE(crowded.connected());
    EXPECT_TRUE(crowded.dropped_within(std::chrono::seconds(10)));
    EXPECT_FALSE(slow.front().dropped_within(std::chrono::milliseconds(100)));  // within the cap: still waited for
}

// All that a raw connection receives until the server closes it.
std::string raw_exchange(int port, const std::string& bytes) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    std::string got;
    // Everything is sent before anything is read. Reading then goes on until the server closes or
    // five seconds pass in silence, and what came so far is returned either way; a failed connect
    // or send gives an empty string. Bytes after which the server keeps the connection open
    // therefore cost the caller those five seconds.
    if (::connect(s, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
        ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        char buffer[4096];
        for (;;) {
            pollfd watched{s, POLLIN, 0};
            if (::poll(&watched, 1, 5000) <= 0) break;
            const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(s);
    return got;
}

TEST(time_server, a_refused_request_with_a_body_still_gets_its_405_and_the_next_request_its_minute) {
    running_server running{timeserver_options{}};
    ASSERT_TRUE(running.bound()) << running.bound().error;
    const std::string path = time_server::time_path;
    // The GET follows this body on the same connection. If the server left the body unread, it
    // would take the b's for the start of the next request.
    const std::string body(20000, 'b');
    const std::string post = "POST " + path +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\n\r\n" + body;
    // Asks the server to close after this answer, so that raw_exchange returns without sitting out
    // its wait.
    const std::string get = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

    const std::string kept_alive = raw_exchange(running.server().port(), post + get);
    EXPECT_EQ(kept_alive.find("HTTP/1.1 405"), 0u) << kept_alive;
    EXPECT_NE(kept_alive.find("HTTP/1.1 200"), std::string::npos) << kept_alive;
    // The text has to end with the blank line and the minute, so nothing may follow the answer to
    // the GET.
    EXPECT_TRUE(kept_alive.ends_with("\r\n\r\n" + std::to_string(start_minute))) << kept_alive;

    // Too long to read through: the connection ends, but the answer is not lost.
    const std::string huge(200000, 'h');
    const std::string long_post = "POST " + path +
                                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(huge.size()) +
                                  "\r\n\r\n" + huge;
    // Closing a socket that still holds unread bytes makes TCP send a reset, which can wipe out an
    // answer the client has not read yet. Finding the 405 here shows that this did not happen.
    const std::string ended = raw_exchange(running.server().port(), long_post);
    EXPECT_EQ(ended.find("HTTP/1.1 405"), 0u) << ended.substr(0, 200);
}

// A client asking once a second, as the game does, keeps its connection for
// as long as the answers say, and no longer.
TEST(time_server, a_kept_alive_connection_waits_as_long_as_its_answers_say) {
    struct case_t {
        const char* name;
        std::chrono::seconds keep_alive;
        std::chrono::milliseconds pause;  // between the answer and the next request
        bool answered;
    };
    // The first case takes the default idle time from the options, which must therefore exceed the
    // pause of 1.5 seconds. The second waits 2.5 seconds against a limit of 1, a margin that small
    // delays do not blur.
    const case_t cases[] = {
        {"the game's second, and more", timeserver_options{}.keep_alive_idle, std::chrono::milliseconds(1500), true},
        {"past the time it said", std::chrono::seconds(1), std::chrono::milliseconds(2500), false},
    };
    // HTTP/1.1 keeps a connection open unless a header says otherwise, so this request carries no
    // Connection line.
    const std::string get = "GET " + std::string(time_server::time_path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        timeserver_options options;
        options.keep_alive_idle = c.keep_alive;
        running_server running{options};
        ASSERT_TRUE(running.bound()) << running.bound().error;
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(running.server().port()));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
        // One whole answer: its headers and the minute's eight digits.
        const auto answer = [s] {
            std::string got;
            char buffer[4096];
            // The connection stays open, so the end is found by counting: 4 bytes for the blank
            // line after the headers and 8 for the minute. An answer may arrive in pieces, hence
            // the loop. On a close, an error or five seconds of silence the incomplete text is
            // returned and the checks judge it.
            while (got.find("\r\n\r\n") == std::string::npos || got.size() < got.find("\r\n\r\n") + 4 + 8) {
                pollfd watched{s, POLLIN, 0};
                if (::poll(&watched, 1, 5000) <= 0) break;
                const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                got.append(buffer, static_cast<std::size_t>(n));
            }
            return got;
        };
        ASSERT_EQ(::send(s, get.data(), get.size(), MSG_NOSIGNAL), static_cast<ssize_t>(get.size()));
        const std::string first = answer();
        EXPECT_EQ(first.find("HTTP/1.1 200"), 0u) << first;
        // The comma belongs to the search: without it, timeout=1 would also be found in
        // timeout=10.
        EXPECT_NE(first.find("Keep-Alive: timeout=" + std::to_string(c.keep_alive.count()) + ","), std::string::npos)
            << first;
        std::this_thread::sleep_for(c.pause);
        // A send can succeed although the server has already closed, because the kernel takes the
        // bytes before the reset comes back, so the answer decides and not the send. MSG_NOSIGNAL
        // turns a broken pipe into an error where SIGPIPE would end the whole test program.
        const bool sent = ::send(s, get.data(), get.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(get.size());
        const std::string second = sent ? answer() : std::string();
        EXPECT_EQ(second.find("HTTP/1.1 200") == 0, c.answered) << second;
        ::close(s);
    }
}

// The server's end of a connection, found among this process's descriptors
// by its peer: the client's own address.
int server_end_of(int client) {
    // Works because the server runs in this very process, so its accepted socket is listed in
    // /proc/self/fd as well, which ties this to Linux. The peer of that socket is the client's
    // local address and port. getpeername fails on files and on the listening socket, and these
    // are passed over. The result is -1 if nothing matches; otherwise the descriptor still belongs
    // to the server, and the caller must not close it.
    sockaddr_storage mine{};
    socklen_t mine_length = sizeof mine;
    ::getsockname(client, reinterpret_cast<sockaddr*>(&mine), &mine_length);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (fd == client || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (length == mine_length && std::memcmp(&peer, &mine, length) == 0) return fd;
    }
    return -1;
}

// Without TCP_NODELAY, Nagle's algorithm can hold back a small write until the one before it is
// acknowledged, so a body written after its headers could wait on the client's delayed
// acknowledgement. The test reads the option from the server's socket, which does not depend on
// timing as a measured delay would.
TEST(time_server, answers_leave_without_waiting_for_the_client_to_acknowledge_the_headers) {
    running_server running{timeserver_options{}};
    ASSERT_TRUE(running.bound()) << running.bound().error;
    const slow_client client("127.0.0.1", running.server().port());
    ASSERT_TRUE(client.connected());
    // The server's end exists as soon as it is accepted, a moment before the
    // server sets its options: look again until it has, or a second has gone.
    int fd = -1;
    int no_delay = 0;
    for (int tries = 0; tries < 100 && no_delay != 1; ++tries) {
        // Searched for only until it is found; the option is then read afresh in each round.
        if (fd < 0) fd = server_end_of(client.socket());
        socklen_t size = sizeof no_delay;
        if (fd >= 0) {
            ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &no_delay, &size), 0);
        }
        if (no_delay != 1) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(fd, 0);
    EXPECT_EQ(no_delay, 1);
}

TEST(time_server, fast_speed_moves_the_served_minute) {
    timeserver_options options;
    options.speed = *timeserver::clock_speed::parse("600000");  // ten thousand minutes a real second
    running_server running(options);
    ASSERT_TRUE(running.bound()) << running.bound().error;
    httplib::Client client("127.0.0.1", running.server().port());
    const auto first = client.Get(time_server::time_path);
    // 20 ms at ten thousand minutes a second is about 200 minutes, so the second answer has to be
    // larger. The first has only a lower bound, since the clock was already running before the
    // request came.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto second = client.Get(time_server::time_path);
    ASSERT_TRUE(first && second);
    EXPECT_GE(std::stoll(first->body), start_minute);
    EXPECT_GT(std::stoll(second->body), std::stoll(first->body));
}

TEST(time_server, stop_before_run_and_twice_is_harmless) {
    timeserver_options options;
    options.port = 0;
    time_server server(options, timeserver::minute_clock::from_system_time(options.speed));
    ASSERT_TRUE(server.bind());
    // There is no second thread here: run() below is called on the test's own, and would block it
    // if the server forgot a stop that came early.
    server.stop();
    EXPECT_TRUE(server.run());  // returns at once: the stop came first
    server.stop();
}

TEST(time_server, a_port_in_use_is_a_clear_failure) {
    running_server first{timeserver_options{}};
    ASSERT_TRUE(first.bound());
    timeserver_options options;
    // The port the first server still holds. The second server is built directly, because
    // running_server would replace the port with 0.
    options.port = first.server().port();
    time_server second(options, timeserver::minute_clock::from_system_time(options.speed));
    const auto bound = second.bind();
    ASSERT_FALSE(bound);
    EXPECT_NE(bound.error.find("cannot listen on 127.0.0.1 port " + std::to_string(options.port)), std::string::npos)
        << bound.error;
}

// A throw-away self-signed certificate for 127.0.0.1, made in-process.
class tls_files : public testing::Test {
protected:
    // A failed assertion in SetUp makes gtest skip the test body, so no test goes on without its
    // two files.
    void SetUp() override {
        std::filesystem::create_directories(dir);
        EVP_PKEY* key = EVP_EC_gen("P-256");
        ASSERT_NE(key, nullptr);
        X509* cert = X509_new();
        // The field counts from 0, so 2 means version 3, the one that allows extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from a minute ago, so that a clock read slightly differently does not find it not
        // yet valid, until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the certificate's own subject, and it is signed with its own key below, so
        // the client can name the same file as its authority.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        // A client that verifies an IP address looks for it among the alternative names of type
        // IP, so the common name alone would not be enough.
        X509_EXTENSION* alt_name = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        ASSERT_NE(alt_name, nullptr);
        X509_add_ext(cert, alt_name, -1);
        // X509_add_ext stores a copy, so the extension made above is still to be freed here.
        X509_EXTENSION_free(alt_name);
        // Signed last, because the signature covers every field and extension set before it.
        // X509_sign returns the signature's size, or 0 on failure.
        ASSERT_GT(X509_sign(cert, key, EVP_sha256()), 0);

        FILE* cert_out = std::fopen(cert_file.c_str(), "w");
        FILE* key_out = std::fopen(key_file.c_str(), "w");
        ASSERT_TRUE(cert_out && key_out);
        PEM_write_X509(cert_out, cert);
        // No cipher and no passphrase are given, so the key is written unencrypted and loads
        // without a prompt.
        PEM_write_PrivateKey(key_out, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(cert_out);
        std::fclose(key_out);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Declared before the two file names, which are built from it. The process id keeps test
    // programs that run at the same time out of each other's folder, which TearDown removes whole.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("durnhollow-timeserver-test-" + std::to_string(::getpid()));
    const std::string cert_file = (dir / "cert.pem").string();
    const std::string key_file = (dir / "key.pem").string();
};

TEST_F(tls_files, serves_https_that_verifies_against_its_certificate) {
    timeserver_options options;
    options.cert_file = cert_file;
    options.key_file = key_file;
    running_server running(options);
    ASSERT_TRUE(running.bound()) << running.bound().error;
    EXPECT_TRUE(running.server().url().starts_with("https://127.0.0.1:")) << running.server().url();

    httplib::SSLClient client("127.0.0.1", running.server().port());
    // The self-signed certificate is in no system store, so verification can succeed only if the
    // client is told to accept it as an authority.
    client.set_ca_cert_path(cert_file.c_str());
    client.enable_server_certificate_verification(true);
    const auto reply = client.Get(time_server::time_path);
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, std::to_string(start_minute));
}

TEST_F(tls_files, unusable_certificate_files_are_a_clear_failure) {
    struct bad_pair {
        std::string cert;
        std::string key;
        const char* message_part;
    };
    // This file can be opened but holds no PEM data, unlike the missing one, and the messages have
    // to tell these two failures apart.
    const std::string garbage = (dir / "garbage.pem").string();
    std::FILE* out = std::fopen(garbage.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("not a certificate\n", out);
    std::fclose(out);

    // Each pair spoils one file and keeps the other good, so the message can only be about the
    // spoilt one.
    for (const auto& c :
         {bad_pair{(dir / "missing.pem").string(), key_file, "cannot read the certificate file"},
          bad_pair{cert_file, (dir / "missing.pem").string(), "cannot read the private key file"},
          bad_pair{garbage, key_file, "must be PEM files"}, bad_pair{cert_file, garbage, "must be PEM files"}}) {
        timeserver_options options;
        options.port = 0;
        options.cert_file = c.cert;
        options.key_file = c.key;
        // Building the server is not where bad files show; the failure is expected from bind(), as
        // a result with a message.
        time_server server(options, timeserver::minute_clock::from_system_time(options.speed));
        const auto bound = server.bind();
        ASSERT_FALSE(bound) << c.cert << " " << c.key;
        EXPECT_NE(bound.error.find(c.message_part), std::string::npos) << bound.error;
    }
}

}  // namespace
