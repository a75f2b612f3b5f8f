/*
 * Converts between canvas and window coordinates with one scale and one origin: fit() chooses
 * them, and to_window() and to_canvas() apply them in opposite directions.
 */
#include "app/window/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace durnhollow {

canvas_view canvas_view::fit(float window_width, float window_height) {
    canvas_view view;
    // A scale of 0 would make to_canvas() divide by zero, so a window without area keeps the
    // defaults.
    if (window_width <= 0.0f || window_height <= 0.0f) return view;
    // The smaller ratio wins, so that neither side overflows the window.
    view.scale = std::min(window_width / engine::canvas_width, window_height / engine::canvas_height);
    // Whole pixels for the origin keep text and picture edges sharp.
    view.left = std::floor((window_width - engine::canvas_width * view.scale) / 2.0f);
    view.top = std::floor((window_height - engine::canvas_height * view.scale) / 2.0f);
    return view;
}

engine::rect canvas_view::to_window(const engine::rect& r) const {
    return {left + r.x * scale, top + r.y * scale, r.w * scale, r.h * scale};
}

engine::vec2 canvas_view::to_canvas(engine::vec2 p) const {
    return {(p.x - left) / scale, (p.y - top) / scale};
}

engine::rect canvas_view::area() const {
    return {left, top, engine::canvas_width * scale, engine::canvas_height * scale};
}

engine::vec2 canvas_view::to_pixels(engine::vec2 p, engine::vec2 window_size, engine::vec2 drawable_size) {
    // In an 800 wide window with 1600 pixels, x 100 becomes 200.
    if (window_size.x <= 0.0f || window_size.y <= 0.0f) return p;
    return {p.x * drawable_size.x / window_size.x, p.y * drawable_size.y / window_size.y};
}

}  // namespace durnhollow
