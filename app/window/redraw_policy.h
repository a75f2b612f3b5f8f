#pragma once
#include <cstdint>

namespace durnhollow {

// Decides whether a frame is drawn. Drawing and swapping cost far more than
// an engine frame, so an idle screen is drawn again only when something could
// look different, or once a second as a safety net.
class redraw_policy {
public:
    struct frame_facts {
        double now = 0.0;                 // seconds since start
        const void* screen = nullptr;     // the screen shown
        std::uint64_t revision = 0;       // its revision
        bool window_event = false;        // input, resize, expose...
        bool animating = false;           // a tween or slide is moving
        bool interacting = false;         // a text field or a list is open
        bool overlay_changed = false;     // something drawn over the screen changed
    };

    static constexpr double max_idle_seconds = 1.0;
    // A press is carried out a frame or two after the click, and what it
    // does (a new screen at the same address, say) may not show in the
    // revision: keep drawing a little while after any input.
    static constexpr double input_linger_seconds = 0.25;

    // True when this frame must be drawn; remembers what was drawn.
    bool should_draw(const frame_facts& facts);
    // Forces the next frame to be drawn (a screenshot is due).
    void invalidate() { invalid_ = true; }

private:
    bool invalid_ = true;
    const void* screen_ = nullptr;
    std::uint64_t revision_ = 0;
    double drawn_at_ = 0.0;
    double event_at_ = -1.0e9;
};

}  // namespace durnhollow
