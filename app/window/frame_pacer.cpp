#include "app/window/frame_pacer.h"

#include <SDL.h>

#include <cmath>

namespace durnhollow {

frame_pacer::frame_pacer(double frames_per_second) : period_(1.0 / frames_per_second) {}

std::uint32_t frame_pacer::next_sleep(double now) {
    if (deadline_ < 0.0) deadline_ = now;
    deadline_ += period_;
    if (deadline_ < now - period_) deadline_ = now + period_;  // fell behind: start afresh
    if (deadline_ <= now) return 0;
    return static_cast<std::uint32_t>(std::lround((deadline_ - now) * 1000.0));
}

void frame_pacer::wait() {
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
    if (const std::uint32_t ms = next_sleep(now); ms > 0) SDL_Delay(ms);
}

}  // namespace durnhollow
