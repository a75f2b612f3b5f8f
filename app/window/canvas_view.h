#pragma once
#include "engine/geometry.h"

namespace durnhollow {

// Where the portrait canvas sits in the window: scaled uniformly to fit and
// centred, so that bars fill whatever the window has to spare.
struct canvas_view {
    float scale = 1.0f;
    float left = 0.0f;  // window position of the canvas' origin
    float top = 0.0f;

    static canvas_view fit(float window_width, float window_height);

    engine::rect to_window(const engine::rect& r) const;
    engine::vec2 to_canvas(engine::vec2 window_point) const;
    // The canvas itself, in window coordinates.
    engine::rect area() const;

    // A point in window units as a point in the drawable's pixels, which a
    // dense display has more of.
    static engine::vec2 to_pixels(engine::vec2 window_point, engine::vec2 window_size, engine::vec2 drawable_size);
};

}  // namespace durnhollow
