#include "app/window/widget_boxes.h"

#include <gtest/gtest.h>

#include "engine/scheduler.h"
#include "engine/screen.h"
#include "platform/fake/scripted_http.h"

namespace durnhollow {
namespace {

using engine::widget_kind;

// The boxes are where the widgets stand now, parents' moves and scales
// included, and say whether a click at the centre gets there.
TEST(widget_boxes, lists_placed_boxes_in_drawing_order_with_what_a_click_reaches) {
    platform::scripted_http http;
    engine::scheduler timeline(http);
    engine::screen s("main", timeline);
    engine::widget& group = s.add("group", widget_kind::object, {100, 100, 200, 200});
    group.set_position({50, -20});  // y up: 20 down on the canvas
    group.set_scale(0.5f);          // about the moved anchor (250, 220)
    s.add("ageup", widget_kind::button, {100, 100, 100, 40}, &group);
    s.add("hidden", widget_kind::button, {0, 0, 10, 10}).set_active(false);
    s.add("covered", widget_kind::button, {400, 400, 100, 100});
    s.add("cover", widget_kind::image, {380, 380, 200, 200}).style().blocks_clicks = true;
    s.add("label", widget_kind::label, {0, 600, 300, 50});
    s.add("gone", widget_kind::button, {0, 700, 10, 10}).remove();

    EXPECT_EQ(widget_boxes::text(&s),
              "screen main\n"
              "group object 200 170 100 100 1 0\n"
              "ageup button 200 170 50 20 1 1\n"
              "hidden button 0 0 10 10 0 0\n"
              "covered button 400 400 100 100 1 0\n"
              "cover image 380 380 200 200 1 1\n"
              "label label 0 600 300 50 1 0\n");
    EXPECT_EQ(widget_boxes::text(nullptr), "screen none\n");
}

}  // namespace
}  // namespace durnhollow
