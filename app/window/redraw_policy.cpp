/*
 * Compares each frame's facts with those of the last frame drawn to decide whether to draw again.
 * The same call sets live_ and watched_, even when it answers no.
 */
#include "app/window/redraw_policy.h"

namespace durnhollow {

bool redraw_policy::should_draw(const frame_facts& f) {
    if (f.window_event) event_at_ = f.now;
    const bool changed =
        invalid_ || f.screen != screen_ || f.generation != generation_ || f.revision != revision_ || f.overlay_changed;
    const bool lingering = f.now - event_at_ < input_linger_seconds;
    live_ = lingering || f.animating || f.interacting;
    if (!f.animating) {
        animating_since_ = -1.0;
    } else if (animating_since_ < 0.0) {
        animating_since_ = f.now;
    }
    // The later start counts: an animation begun at 10 s, with input at 11 s, is watched from 13
    // s.
    const double watched_from = animating_since_ > event_at_ ? animating_since_ : event_at_;
    watched_ = f.animating && !lingering && !f.interacting && f.now - watched_from >= watched_after_seconds;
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
