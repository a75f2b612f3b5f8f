#include "app/window/event_wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace durnhollow {

namespace {

// An event another thread pushes rings the counter just before SDL queues
// it; the wait ended by the ring gives it this long to arrive.
constexpr int longest_queueing_ms = 10;

}  // namespace

event_wait::event_wait(SDL_Window* window, socket_source sockets)
    : sockets_(std::move(sockets)), thread_(SDL_ThreadID()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
        info.info.x11.display == nullptr)
        return;
    // Without the counter, an event pushed by another thread (an audio
    // device gone, say) would not end the wait: then SDL's own wait it is.
    pushed_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (pushed_fd_ < 0) return;
    display_ = info.info.x11.display;
    display_fd_ = ConnectionNumber(static_cast<Display*>(display_));
    SDL_AddEventWatch(&on_event, this);
}

event_wait::~event_wait() {
    if (display_fd_ >= 0) SDL_DelEventWatch(&on_event, this);
    if (pushed_fd_ >= 0) ::close(pushed_fd_);
}

int event_wait::on_event(void* self, SDL_Event* /*event*/) {
    const auto* wait = static_cast<const event_wait*>(self);
    // This thread's own events are in the queue before it next sleeps.
    if (SDL_ThreadID() == wait->thread_) return 0;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t rung = ::write(wait->pushed_fd_, &one, sizeof one);
    return 0;
}

bool event_wait::events_held() {
    // Reads what the connection holds into SDL's queue, and sends what the
    // frame asked of the display.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
    auto* display = static_cast<Display*>(display_);
    XFlush(display);
    return XEventsQueued(display, QueuedAlready) > 0;
}

void event_wait::wait(std::uint32_t ms) {
    if (display_fd_ >= 0)
        wait_on_display(ms);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));  // null: the event is left in the queue
}

void event_wait::wait_on_display(std::uint32_t ms) {
    using steady = std::chrono::steady_clock;
    const steady::time_point until = steady::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (events_held()) return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - steady::now()).count();
        if (left <= 0) return;
        watched_.clear();
        watched_.push_back({display_fd_, POLLIN, 0});
        watched_.push_back({pushed_fd_, POLLIN, 0});
        if (sockets_) sockets_(watched_);
        // A signal ends it too (ready < 0): SDL turns SIGINT and SIGTERM into
        // a quit at the next pump.
        const int ready = ::poll(watched_.data(), watched_.size(), static_cast<int>(left));
        if (ready <= 0) return;
        for (std::size_t socket = 2; socket < watched_.size(); ++socket)
            if (watched_[socket].revents != 0) return;  // the next frame's poll takes what came
        if ((watched_[1].revents & POLLIN) != 0) {
            std::uint64_t rings = 0;
            [[maybe_unused]] const ssize_t read = ::read(pushed_fd_, &rings, sizeof rings);
            for (int waited = 0; waited < longest_queueing_ms; ++waited) {
                if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return;
                SDL_Delay(1);
            }
        }
        // The display sent what SDL keeps to itself, or a pushed event was
        // dropped by a filter: back to sleep for what is left.
    }
}

}  // namespace durnhollow
