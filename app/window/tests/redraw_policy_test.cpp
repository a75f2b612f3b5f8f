#include "app/window/redraw_policy.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

using facts = redraw_policy::frame_facts;

class redraw_policy_test : public ::testing::Test {
protected:
    // The first frame is always drawn; the tests start from an idle screen.
    void SetUp() override { ASSERT_TRUE(policy.should_draw(at(0.0))); }
    facts at(double now) const {
        facts f;
        f.now = now;
        f.screen = &screen_a;
        f.revision = 7;
        return f;
    }
    redraw_policy policy;
    int screen_a = 0;
    int screen_b = 0;
};

TEST_F(redraw_policy_test, an_idle_screen_is_drawn_once_a_second) {
    EXPECT_FALSE(policy.should_draw(at(0.1)));
    EXPECT_FALSE(policy.should_draw(at(0.99)));
    EXPECT_TRUE(policy.should_draw(at(1.0)));
    EXPECT_FALSE(policy.should_draw(at(1.5)));
}

TEST_F(redraw_policy_test, each_reason_to_draw_draws) {
    const struct {
        const char* reason;
        void (*change)(facts&, int*);
    } cases[] = {
        {"revision", [](facts& f, int*) { f.revision = 8; }},
        {"screen", [](facts& f, int* other) { f.screen = other; }},
        {"input", [](facts& f, int*) { f.window_event = true; }},
        {"animation", [](facts& f, int*) { f.animating = true; }},
        {"text field", [](facts& f, int*) { f.interacting = true; }},
        {"banner", [](facts& f, int*) { f.overlay_changed = true; }},
    };
    double now = 0.0;
    for (const auto& c : cases) {
        now += 2.0;  // well past any linger, with an idle frame drawn first
        ASSERT_TRUE(policy.should_draw(at(now)));
        ASSERT_FALSE(policy.should_draw(at(now + 0.3)));
        facts f = at(now + 0.4);
        c.change(f, &screen_b);
        EXPECT_TRUE(policy.should_draw(f)) << c.reason;
        // Back to how it was: a revision or screen change is itself a change.
        policy.should_draw(at(now + 0.5));
    }
}

TEST_F(redraw_policy_test, input_keeps_drawing_a_moment_for_the_press_to_show) {
    facts click = at(0.2);
    click.window_event = true;
    EXPECT_TRUE(policy.should_draw(click));
    EXPECT_TRUE(policy.should_draw(at(0.2 + redraw_policy::input_linger_seconds / 2)));
    EXPECT_FALSE(policy.should_draw(at(0.2 + redraw_policy::input_linger_seconds + 0.01)));
}

TEST_F(redraw_policy_test, invalidate_forces_exactly_one_frame) {
    policy.invalidate();
    EXPECT_TRUE(policy.should_draw(at(0.1)));
    EXPECT_FALSE(policy.should_draw(at(0.2)));
}

}  // namespace
}  // namespace durnhollow
