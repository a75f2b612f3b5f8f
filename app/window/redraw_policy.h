#pragma once
#include <cstdint>

namespace durnhollow {

// Decides whether a frame is drawn. Drawing and swapping cost far more than
// an engine frame (and wake every thread of a software rasteriser), so a
// screen is drawn again only when something could look different: its
// revision, an animation, input, or the window itself (exposed, resized).
class redraw_policy {
public:
    struct frame_facts {
        double now = 0.0;              // seconds since start
        const void* screen = nullptr;  // the screen shown
        std::uint64_t generation = 0;  // which load of a screen it is (a new one may sit at the old address)
        std::uint64_t revision = 0;    // its revision
        bool window_event = false;     // input, resize, expose...
        bool animating = false;        // a tween or slide is moving
        bool interacting = false;      // a text field or a list is open
        bool overlay_changed = false;  // something drawn over the screen changed
    };

    // A press is carried out a frame or two after the click, and what it
    // does (a new screen at the same address, say) may not show in the
    // revision: keep drawing a little while after any input.
    static constexpr double input_linger_seconds = 0.25;
    // An animation that has gone on this long with no input is watched, not
    // played (a battle marker throbbing for as long as the battle lasts):
    // its frames may come at a gentler rate.
    static constexpr double watched_after_seconds = 2.0;

    // True when this frame must be drawn; remembers what was drawn.
    bool should_draw(const frame_facts& facts);
    // Whether the last frame asked was live (input lingering, something
    // moving, a field open): then the next frames come at the full rate.
    bool live() const { return live_; }
    // Whether the last frame asked was live only by an animation that has
    // run watched_after_seconds since it began or since the last input.
    bool watched() const { return watched_; }
    // Forces the next frame to be drawn (a screenshot is due).
    void invalidate() { invalid_ = true; }

private:
    bool invalid_ = true;
    bool live_ = false;
    bool watched_ = false;
    double animating_since_ = -1.0;  // negative while nothing animates
    const void* screen_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t revision_ = 0;
    double event_at_ = -1.0e9;
};

}  // namespace durnhollow
