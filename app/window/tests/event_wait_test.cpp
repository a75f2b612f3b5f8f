#include "app/window/event_wait.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace durnhollow {
namespace {

using namespace std::chrono_literals;
using steady = std::chrono::steady_clock;

// A real window on the X display the test runs on (on_display.sh gives it
// one), the wait made for it, and a socket pair whose one end it waits on.
class event_wait_test : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("event wait", 0, 0, 200, 100, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        wait = std::make_unique<event_wait>(window, [this](std::vector<pollfd>& into) {
            into.push_back({ends[0], POLLIN, 0});
        });
        ASSERT_TRUE(wait->sockets_end_waits()) << "no combined wait on this display";
        drain();
    }
    void TearDown() override {
        if (helper.joinable()) helper.join();
        wait.reset();
        for (const int end : ends)
            if (end >= 0) ::close(end);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Every event the window's opening left, so that each case starts quiet.
    static void drain() {
        SDL_Event event;
        const auto until = steady::now() + 500ms;
        while (steady::now() < until) {
            while (SDL_PollEvent(&event) != 0) {
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    // Seconds a wait of up to `ms` lasted.
    double timed_wait(std::uint32_t ms) {
        const auto started = steady::now();
        wait->wait(ms);
        return std::chrono::duration<double>(steady::now() - started).count();
    }

    SDL_Window* window = nullptr;
    int ends[2] = {-1, -1};
    std::unique_ptr<event_wait> wait;
    std::thread helper;
};

// Each of these ends a ten-second wait long before its end (a few seconds
// spared for a loaded machine), and leaves what ended it to be taken.
TEST_F(event_wait_test, a_socket_an_event_from_any_thread_or_the_display_ends_the_wait) {
    const Uint32 user_event = SDL_RegisterEvents(1);
    ASSERT_NE(user_event, static_cast<Uint32>(-1));
    const auto ring_socket = [this] {
        const char byte = 1;
        ASSERT_EQ(::write(ends[1], &byte, 1), 1);
    };
    const auto push_user_event = [user_event] {
        SDL_Event event{};
        event.type = user_event;
        SDL_PushEvent(&event);
    };
    struct case_t {
        const char* name;
        std::function<void()> before;  // on this thread, before the wait
        std::function<void()> later;   // on another thread, a moment into it
        bool queued;                   // SDL holds an event once it ends
    };
    const case_t cases[] = {
        {"a socket ready before", ring_socket, nullptr, false},
        {"a socket ready meanwhile", nullptr, ring_socket, false},
        {"an event queued before", push_user_event, nullptr, true},
        {"an event pushed by another thread", nullptr, push_user_event, true},
        // Resizing reads the display's answers into Xlib's own queue.
        {"the display's answer to a resize", [this] { SDL_SetWindowSize(window, 260, 140); }, nullptr, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        if (c.later)
            helper = std::thread([&c] {
                std::this_thread::sleep_for(100ms);
                c.later();
            });
        EXPECT_LT(timed_wait(10000), 5.0);
        if (helper.joinable()) helper.join();
        SDL_PumpEvents();
        EXPECT_EQ(SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE, c.queued);
        char byte = 0;
        while (::recv(ends[0], &byte, 1, MSG_DONTWAIT) > 0) {
        }
        drain();
    }
}

// With nothing coming, it sleeps its time out.
TEST_F(event_wait_test, with_nothing_coming_it_sleeps_its_time_out) {
    EXPECT_GE(timed_wait(300), 0.29);
    SDL_PumpEvents();
    EXPECT_FALSE(SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT));
}

}  // namespace
}  // namespace durnhollow
