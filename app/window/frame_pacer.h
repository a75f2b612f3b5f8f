#pragma once
#include <cstdint>
#include <optional>

namespace durnhollow {

class event_wait;

// Paces the frame loop. While something moves on the screen, or the player is
// at it, frames come at a steady rate: deadlines are counted from the
// previous deadline, not from when the frame ended, so the rate does not
// drift, and after a stall (a long frame, a suspended laptop) the schedule
// starts afresh instead of racing to catch up. Otherwise the loop sleeps
// until an event comes or the next thing falls due, so that a game left
// standing costs next to nothing.
class frame_pacer {
public:
    // What the frame just run leaves to do.
    struct outlook {
        bool busy = false;                // something moves, or input came: every frame counts
        bool watched = false;             // busy only by a long animation, no input: the watched rate will do
        bool requests_in_flight = false;  // not ending a wait: their answers are looked for every request_poll_seconds
        std::optional<double> next_due;   // the earliest moment (seconds) something falls due
    };
    // How long to sleep after a frame.
    struct pause {
        std::uint32_t ms = 0;
        bool ends_on_event = false;  // an idle wait: an event ends it early
    };

    // Where an answer cannot end an idle wait (no display connection to wait
    // on with the sockets), the wait ends often enough while a request is out
    // to take its answer soon after it comes, and at once after a request
    // is made.
    static constexpr double request_poll_seconds = 0.05;
    // With nothing known to fall due (a notification on the device clock,
    // a save that failed and is retried), the loop still looks now and then.
    static constexpr double max_idle_seconds = 1.0;
    // A long animation nobody plays with (a battle marker's throb) is smooth
    // at this rate, and costs half the drawing of the full one.
    static constexpr double watched_frames_per_second = 30.0;

    explicit frame_pacer(double frames_per_second = 60.0);

    // The pause after a frame that ends at `now` seconds.
    pause next_pause(double now, const outlook& ahead);
    // Sleeps through it, an idle wait in `events`; an event that ends it
    // early stays queued.
    void wait(double now, const outlook& ahead, event_wait& events);

    double period() const { return period_; }

private:
    double period_;
    double deadline_ = -1.0;  // of the next frame while busy; negative while idle
    bool requests_ = false;   // the last frame had requests out
};

}  // namespace durnhollow
