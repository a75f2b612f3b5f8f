/*
 * Checks how the 720 by 1280 canvas is laid into a window: one scale for both axes, the smaller of
 * the two that fit, with the leftover space split evenly. Later tests map points through that
 * layout in both directions, and from window units to drawable pixels.
 */
#include "app/window/canvas_view.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

TEST(canvas_view, fits_the_canvas_and_centres_it_between_bars) {
    // At 1000 by 800 the height decides: 800 / 1280 = 0.625, so the canvas is 450 wide and (1000 -
    // 450) / 2 = 275 is left on each side. At 451 the half pixel left over is dropped.
    const struct {
        float w, h;
        float scale, left, top;
    } cases[] = {
        {720, 1280, 1.0f, 0, 0},      // exact
        {450, 800, 0.625f, 0, 0},     // the window's first size
        {1000, 800, 0.625f, 275, 0},  // wide: bars left and right
        {450, 1000, 0.625f, 0, 100},  // tall: bars above and below
        {451, 800, 0.625f, 0, 0},     // the odd pixel does not blur the origin
    };
    for (const auto& c : cases) {
        const canvas_view v = canvas_view::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.left, c.left) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.top, c.top) << c.w << "x" << c.h;
    }
}

TEST(canvas_view, maps_both_ways) {
    const canvas_view v = canvas_view::fit(1000, 800);
    const engine::rect r = v.to_window({100, 200, 40, 80});
    EXPECT_FLOAT_EQ(r.x, 275 + 62.5f);
    EXPECT_FLOAT_EQ(r.y, 125);
    EXPECT_FLOAT_EQ(r.w, 25);
    EXPECT_FLOAT_EQ(r.h, 50);
    const engine::vec2 back = v.to_canvas({r.x, r.y});
    EXPECT_FLOAT_EQ(back.x, 100);
    EXPECT_FLOAT_EQ(back.y, 200);
}

TEST(canvas_view, a_drawable_twice_the_window_gets_the_canvas_at_twice_the_scale_under_the_same_pointer) {
    const engine::vec2 window{450, 1000};
    const engine::vec2 drawable{900, 2000};
    const canvas_view units = canvas_view::fit(window.x, window.y);
    const canvas_view pixels = canvas_view::fit(drawable.x, drawable.y);
    EXPECT_FLOAT_EQ(pixels.scale, 2 * units.scale);
    EXPECT_FLOAT_EQ(pixels.top, 2 * units.top);
    // A pointer given in window units lands on the same canvas point.
    for (const engine::vec2 pointer : {engine::vec2{0, 100}, engine::vec2{225, 500}, engine::vec2{449, 899}}) {
        SCOPED_TRACE(std::to_string(pointer.x) + "," + std::to_string(pointer.y));
        const engine::vec2 by_units = units.to_canvas(pointer);
        // For the pointer 225, 500 both ways give 360, 640: down the canvas, (500 - 100) / 0.625
        // in units and (1000 - 200) / 1.25 in pixels.
        const engine::vec2 by_pixels = pixels.to_canvas(canvas_view::to_pixels(pointer, window, drawable));
        EXPECT_FLOAT_EQ(by_pixels.x, by_units.x);
        EXPECT_FLOAT_EQ(by_pixels.y, by_units.y);
    }
    // A window of no size gives no ratio to scale by, so the pointer comes back unchanged.
    const engine::vec2 same = canvas_view::to_pixels({10, 20}, {0, 0}, drawable);
    EXPECT_FLOAT_EQ(same.x, 10);
    EXPECT_FLOAT_EQ(same.y, 20);
}

TEST(canvas_view, a_minimised_window_is_no_division_by_zero) {
    const canvas_view v = canvas_view::fit(0, 0);
    EXPECT_GT(v.scale, 0.0f);
}

}  // namespace
}  // namespace durnhollow
