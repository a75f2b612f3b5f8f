#include "app/window/redraw_policy.h"

namespace durnhollow {

bool redraw_policy::should_draw(const frame_facts& f) {
    if (f.window_event) event_at_ = f.now;
    const bool changed =
        invalid_ || f.screen != screen_ || f.generation != generation_ || f.revision != revision_ || f.overlay_changed;
    live_ = f.now - event_at_ < input_linger_seconds || f.animating || f.interacting;
    const bool draw = changed || live_;
    if (draw) {
        invalid_ = false;
        screen_ = f.screen;
        generation_ = f.generation;
        revision_ = f.revision;
    }
    return draw;
}

}  // namespace durnhollow
