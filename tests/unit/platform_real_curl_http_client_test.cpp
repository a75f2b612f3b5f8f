#include <arpa/inet.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/real/curl_http_client.h"

namespace {

using namespace std::chrono_literals;
using platform::curl_http_client;
using platform::http_response;
using platform::request_id;

// A loopback server with an answer for each case; /slow holds its answer
// until the test ends, so that only the client's time-out can end it.
class curl_http_client_test : public testing::Test {
protected:
    void SetUp() override {
        server_.Get("/ok", [this](const httplib::Request&, httplib::Response& r) {
            ++asked_;
            r.set_content("minute 42", "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("the clock fell over", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(10000, 'b'), "text/plain");
        });
        // Chunked and endless: no length in the headers, so only the client's
        // own cap can end it (before the time-out).
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string piece(1000, 'c');
                return sink.write(piece.data(), piece.size());
            });
        });
        server_.Get("/exact", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(curl_http_client::default_body_cap, 'e'), "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(mutex_);
            release_.wait_for(lock, 10s, [this] { return released_; });
            r.set_content("too late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // bind_to_any_port already listens: early connections wait in its
        // backlog. A stop() before the loop runs would be lost, though.
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Polls as the frame loop would until the answer to id arrives.
    static std::optional<http_response> wait_for(curl_http_client& client, request_id id,
                                                 std::chrono::milliseconds limit = 10s) {
        const auto give_up = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < give_up) {
            std::vector<http_response> finished;
            client.poll(finished);
            for (http_response& r : finished)
                if (r.id == id) return std::move(r);
            std::this_thread::sleep_for(2ms);
        }
        return std::nullopt;
    }

    // Sleeps as the window does, on what the client names, until the answer
    // to id is in: no polling on a timer of the test's own.
    static http_response wait_on_sockets_for(curl_http_client& client, request_id id) {
        for (;;) {
            std::vector<pollfd> points;
            client.wait_points(points);
            const long due = client.due_in_ms();
            EXPECT_TRUE(!points.empty() || due >= 0) << "a request out, and nothing to wait on";
            if (points.empty() && due < 0) return {};
            ::poll(points.data(), points.size(), static_cast<int>(due));
            std::vector<http_response> finished;
            client.poll(finished);
            for (http_response& r : finished)
                if (r.id == id) return std::move(r);
        }
    }

    static std::size_t threads_running() {
        const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
        return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
    }

    httplib::Server server_;
    std::atomic<int> asked_{0};  // requests for /ok the server read
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
};

TEST_F(curl_http_client_test, delivers_bodies_of_every_status_up_to_the_cap) {
    struct case_t {
        const char* path;
        int status;
        std::string body;
        bool over_cap;
    };
    const case_t cases[] = {
        {"/ok", 200, "minute 42", false},
        {"/broken", 500, "the clock fell over", false},
        {"/big", 200, std::string(4096, 'b'), true},
        {"/endless", 200, std::string(4096, 'c'), true},
        {"/exact", 200, std::string(4096, 'e'), false},
        {"/moved", 302, "", false},  // redirects are not followed
    };
    curl_http_client client;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.path);
        const request_id id = client.start_get(url(c.path));
        const std::optional<http_response> r = wait_for(client, id);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->received) << r->error;
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body, c.body);
        EXPECT_EQ(r->body_over_cap, c.over_cap);
        EXPECT_FALSE(r->body_off_length);
    }
}

// One connection answered with exactly these bytes in one write, then held
// open a moment (so that only the length can end the body) and closed.
class raw_answer {
public:
    explicit raw_answer(std::string bytes) : bytes_(std::move(bytes)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            char request[4096];
            (void)recv(connection, request, sizeof request, 0);
            (void)send(connection, bytes_.data(), bytes_.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(300ms);
            close(connection);
        });
    }
    ~raw_answer() {
        thread_.join();
        close(listener_);
    }
    raw_answer(const raw_answer&) = delete;
    raw_answer& operator=(const raw_answer&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

private:
    std::string bytes_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(curl_http_client_test, a_body_off_its_announced_length_is_never_the_part_that_arrived) {
    struct case_t {
        const char* name;
        std::string bytes;
        bool received;
        bool off_length;
    };
    const case_t cases[] = {
        {"as long as it says", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n29500000", true, false},
        {"longer than it says", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n29500000", true, true},
        {"shorter than it says", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n295", false, false},
    };
    curl_http_client client(2s, 2s);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const raw_answer server(c.bytes);
        const std::optional<http_response> r = wait_for(client, client.start_get(server.url()));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->received, c.received) << r->error;
        EXPECT_EQ(r->body_off_length, c.off_length);
    }
}

TEST_F(curl_http_client_test, network_failures_carry_the_reason) {
    // A port that was just free and is closed again refuses the connection.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(probe);
    const std::string closed = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/t";

    struct case_t {
        std::string url;
        const char* says;
    };
    const case_t cases[] = {
        {closed, "onnect"},
        {url("/slow"), "timed out"},  // past the short time-out below
        {"ftp://127.0.0.1/t", "rotocol"},
        {"file:///etc/hostname", "rotocol"},
    };
    curl_http_client client(300ms, 300ms);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.url);
        const std::optional<http_response> r = wait_for(client, client.start_get(c.url));
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->received);
        EXPECT_THAT(r->error, testing::HasSubstr(c.says));
        // Ended, some within start_get itself: nothing left to wake the caller for.
        std::vector<pollfd> points;
        client.wait_points(points);
        EXPECT_TRUE(points.empty());
        EXPECT_LT(client.due_in_ms(), 0);
    }
}

TEST_F(curl_http_client_test, a_cancelled_request_never_answers) {
    curl_http_client client(400ms, 400ms);
    const request_id slow = client.start_get(url("/slow"));
    const request_id quick = client.start_get(url("/ok"));
    std::vector<http_response> finished;
    client.poll(finished);  // the slow one is under way now
    client.cancel(slow);

    const std::optional<http_response> r = wait_for(client, quick);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->body, "minute 42");
    // Past the slow one's time-out: still nothing, not even a failure.
    EXPECT_EQ(wait_for(client, slow, 800ms), std::nullopt);
}

// The window's one thread drives the requests: a request goes out as it is
// made (over the connection kept from the last one), its answer is found by
// sleeping on the sockets the client names, and once it is in the client
// names nothing, so that an idle wait sleeps on. No thread is started.
TEST_F(curl_http_client_test, requests_run_on_the_callers_thread_woken_only_by_their_sockets) {
    curl_http_client client(10s, 10s);
    // Once the server has answered, all its threads are up.
    ASSERT_TRUE(httplib::Client("127.0.0.1", port_).Get("/broken"));
    const std::size_t threads_before = threads_running();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const request_id id = client.start_get(url("/ok"));
        if (round > 1) {
            // Sent by start_get itself: the server reads it with no poll() in between.
            const auto give_up = std::chrono::steady_clock::now() + 10s;
            while (asked_ < round && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(1ms);
            EXPECT_EQ(asked_, round);
        }
        const http_response r = wait_on_sockets_for(client, id);
        // Not a time-out: the sockets woke the wait, not the client's timer.
        EXPECT_TRUE(r.received) << r.error;
        EXPECT_EQ(r.body, "minute 42");
        std::vector<pollfd> points;
        client.wait_points(points);
        EXPECT_TRUE(points.empty());
        EXPECT_LT(client.due_in_ms(), 0);
    }
    EXPECT_EQ(threads_running(), threads_before);
}

// A window holds the client until its first frame is shown: nothing goes
// out, nothing is waited on, and letting go sends what waits at once.
TEST_F(curl_http_client_test, a_held_client_starts_nothing_until_let_go) {
    curl_http_client client;
    client.hold(true);
    const request_id id = client.start_get(url("/ok"));
    std::vector<http_response> finished;
    for (int frame = 0; frame < 20; ++frame) {
        client.poll(finished);
        std::vector<pollfd> points;
        client.wait_points(points);
        EXPECT_TRUE(points.empty());
        EXPECT_LT(client.due_in_ms(), 0);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(asked_, 0);
    client.hold(false);
    std::optional<http_response> r;
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!r && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(2ms);
        std::vector<http_response> answered;
        client.poll(answered);
        if (!answered.empty()) r = answered.front();
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, id);
    EXPECT_EQ(r->body, "minute 42");
}

// The HTTP library missing, or a file that is not it: no answer, and a reason
// that says which and where, as an unreachable server would give one.
TEST_F(curl_http_client_test, without_its_library_every_request_fails_with_the_reason) {
    Dl_info libc{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&puts), &libc), 0);
    struct case_t {
        std::filesystem::path place;
        std::string says;
    };
    const case_t cases[] = {
        {"/nonexistent/durnhollow/libdurnhollow-http.so",
         "the HTTP library was not found; looked in: /nonexistent/durnhollow/libdurnhollow-http.so"},
        {libc.dli_fname, std::string(libc.dli_fname) + " has no durnhollow_http_library"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.place);
        curl_http_client client(1s, 1s, curl_http_client::default_body_cap, {c.place});
        for (int request = 0; request < 2; ++request) {
            const std::optional<http_response> r = wait_for(client, client.start_get(url("/ok")));
            ASSERT_TRUE(r.has_value());
            EXPECT_FALSE(r->received);
            EXPECT_THAT(r->error, testing::HasSubstr(c.says));
        }
    }
}

}  // namespace
