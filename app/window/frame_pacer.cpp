#include "app/window/frame_pacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/window/event_wait.h"

namespace durnhollow {

frame_pacer::frame_pacer(double frames_per_second) : period_(1.0 / frames_per_second) {}

frame_pacer::pause frame_pacer::next_pause(double now, const outlook& ahead) {
    const bool new_requests = ahead.requests_in_flight && !requests_;
    requests_ = ahead.requests_in_flight;
    if (ahead.busy) {
        const double period = ahead.watched ? std::max(period_, 1.0 / watched_frames_per_second) : period_;
        if (deadline_ < 0.0) deadline_ = now;
        deadline_ += period;
        if (deadline_ < now - period) deadline_ = now + period;  // fell behind: start afresh
        if (deadline_ <= now) return {};
        return {static_cast<std::uint32_t>(std::lround((deadline_ - now) * 1000.0)), false};
    }
    deadline_ = -1.0;  // the next busy spell keeps its own schedule
    double until = now + max_idle_seconds;
    if (new_requests) return {0, true};
    if (ahead.requests_in_flight) until = std::min(until, now + request_poll_seconds);
    if (ahead.next_due) until = std::min(until, *ahead.next_due);
    if (until <= now) return {0, true};
    // A millisecond over: the event wait counts whole milliseconds and may end
    // up to one early, and waking just short of a deadline costs another wake.
    // (The microsecond forgiven is the rounding of times that are sums.)
    return {static_cast<std::uint32_t>(std::ceil((until - now) * 1000.0 - 1e-3)) + 1, true};
}

void frame_pacer::wait(double now, const outlook& ahead, event_wait& events) {
    const pause p = next_pause(now, ahead);
    if (p.ms == 0) return;
    if (p.ends_on_event)
        events.wait(p.ms);
    else
        SDL_Delay(p.ms);
}

}  // namespace durnhollow
