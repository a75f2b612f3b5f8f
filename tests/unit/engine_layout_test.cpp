/*
 * Checks where widgets land on the screen when they or their ancestors are scaled and moved. Each
 * case builds a fresh chain of three widgets, sets scale and position on the panel or the child,
 * and compares placed rectangles and effective scales with numbers worked out by hand. The
 * grandchild is never changed directly, so its results show only what it inherits.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/widget.h"

namespace engine {
namespace {

// A panel centred at (200, 150), a child centred at (140, 120) and a
// grandchild centred at (130, 115).
struct family {
    // Declared ahead of the widgets that are given its address, so it is destroyed after them.
    std::uint64_t revision = 0;
    widget panel{"panel", widget_kind::image, {100, 100, 200, 100}, &revision};
    widget child{"child", widget_kind::label, {120, 110, 40, 20}, &revision};
    widget grandchild{"grandchild", widget_kind::label, {125, 112, 10, 6}, &revision};
    family() {
        child.set_parent(&panel);
        grandchild.set_parent(&child);
    }
};

void expect_rect(const rect& actual, const rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
    EXPECT_FLOAT_EQ(actual.h, expected.h);
}

TEST(widget_layout, children_scale_with_their_parents_about_the_parents_anchor) {
    struct row {
        const char* what;
        float panel_scale;
        vec2 panel_position;
        float child_scale;
        rect panel;
        rect child;
        rect grandchild;
        float child_effective;
    };
    // The fifth row, traced: the child's centre is (-60, -30) from the panel's, doubled to (-120,
    // -60), which puts it at (80, 90). Its effective scale is 2 * 0.5 = 1, so it keeps its 40 by
    // 20 size and starts at (60, 80).
    const row rows[] = {
        {"unscaled", 1.0f, {}, 1.0f, {100, 100, 200, 100}, {120, 110, 40, 20}, {125, 112, 10, 6}, 1.0f},
        // Twice the size: the child's centre moves twice as far from the panel's.
        {"panel doubled", 2.0f, {}, 1.0f, {0, 50, 400, 200}, {40, 70, 80, 40}, {50, 74, 20, 12}, 2.0f},
        {"panel popped to nothing", 0.0f, {}, 1.0f, {200, 150, 0, 0}, {200, 150, 0, 0}, {200, 150, 0, 0}, 0.0f},
        // Scaled about its moved anchor (210, 130): position's y points up.
        {"panel moved and doubled", 2.0f, {10, 20}, 1.0f, {10, 30, 400, 200}, {50, 50, 80, 40}, {60, 54, 20, 12}, 2.0f},
        {"child halved in a doubled panel", 2.0f, {}, 0.5f, {0, 50, 400, 200}, {60, 80, 40, 20}, {65, 82, 10, 6}, 1.0f},
        {"only the child halved", 1.0f, {}, 0.5f, {100, 100, 200, 100}, {130, 115, 20, 10}, {132.5f, 116, 5, 3}, 0.5f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        family f;
        f.panel.set_scale(r.panel_scale);
        f.panel.set_position(r.panel_position);
        f.child.set_scale(r.child_scale);
        expect_rect(f.panel.placed_frame(), r.panel);
        expect_rect(f.child.placed_frame(), r.child);
        expect_rect(f.grandchild.placed_frame(), r.grandchild);
        EXPECT_FLOAT_EQ(f.panel.effective_scale(), r.panel_scale);
        EXPECT_FLOAT_EQ(f.child.effective_scale(), r.child_effective);
        EXPECT_FLOAT_EQ(f.grandchild.effective_scale(), r.child_effective);
    }
}

TEST(widget_layout, a_childs_own_offset_is_scaled_by_its_parent_too) {
    family f;
    f.panel.set_scale(2.0f);
    f.child.set_position({5, -5});  // 5 right, 5 down, in the panel's units
    // The doubled panel puts the child's centre at (80, 90); the offset adds 10 right and 10 down,
    // giving (90, 100) for an 80 by 40 rectangle.
    expect_rect(f.child.placed_frame(), {50, 80, 80, 40});
}

}  // namespace
}  // namespace engine
