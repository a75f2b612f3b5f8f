#pragma once
#include <SDL.h>
#include <poll.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace durnhollow {

// The window's thread asleep until something is for it: an event from the
// display, one pushed by another thread, a ready socket of a transfer the
// thread drives, or the end of the time given. On X11 that is one poll() on
// the display connection, on a counter that other threads' events ring, and
// on the sockets. On any other display (Wayland, off screen) it is SDL's own
// wait, which the sockets do not end: their answers are looked for when it
// does (the pacer's request polls).
class event_wait {
public:
    // The sockets to wait on, asked anew before each sleep.
    using socket_source = std::function<void(std::vector<pollfd>& into)>;

    event_wait(SDL_Window* window, socket_source sockets);
    ~event_wait();
    event_wait(const event_wait&) = delete;
    event_wait& operator=(const event_wait&) = delete;

    // Whether a ready socket ends a wait.
    bool sockets_end_waits() const { return display_fd_ >= 0; }
    // Sleeps up to ms; whatever ended it early is left for the next pump.
    void wait(std::uint32_t ms);

private:
    static int on_event(void* self, SDL_Event* event);
    void wait_on_display(std::uint32_t ms);
    // Whether SDL or Xlib already holds an event: then no sleep.
    bool events_held();

    socket_source sockets_;
    void* display_ = nullptr;  // the X11 Display, when the window is on one
    int display_fd_ = -1;
    int pushed_fd_ = -1;  // an eventfd, rung for each event pushed off this thread
    SDL_threadID thread_ = 0;
    std::vector<pollfd> watched_;
};

}  // namespace durnhollow
