/*
 * Feeds a redraw policy made-up frames and checks when it asks for a draw, when it calls itself
 * live and when it calls an animation watched. Time is a number in the facts, so an hour passes at
 * once and nothing sleeps. The policy remembers what it last drew, so the order of calls within a
 * test matters and the times run forward.
 */
#include "app/window/redraw_policy.h"

#include <gtest/gtest.h>

#include <utility>

namespace durnhollow {
namespace {

using facts = redraw_policy::frame_facts;

class redraw_policy_test : public ::testing::Test {
protected:
    // The first frame is always drawn; the tests start from an idle screen.
    void SetUp() override { ASSERT_TRUE(policy.should_draw(at(0.0))); }
    // The facts of the frame SetUp drew, with just the time changed. A test alters one field of
    // the result, so a draw can be traced to that field.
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

TEST_F(redraw_policy_test, an_idle_screen_is_not_drawn_again) {
    for (const double now : {0.1, 1.0, 60.0, 3600.0}) {
        EXPECT_FALSE(policy.should_draw(at(now))) << now;
        EXPECT_FALSE(policy.live()) << now;
    }
}

TEST_F(redraw_policy_test, each_reason_to_draw_draws) {
    const struct {
        const char* reason;
        // A plain function pointer cannot capture the fixture, so the second screen's address is
        // passed in.
        void (*change)(facts&, int*);
    } cases[] = {
        {"revision", [](facts& f, int*) { f.revision = 8; }},
        {"screen", [](facts& f, int* other) { f.screen = other; }},
        {"screen loaded anew in the old one's place", [](facts& f, int*) { f.generation = 2; }},
        {"input", [](facts& f, int*) { f.window_event = true; }},
        {"animation", [](facts& f, int*) { f.animating = true; }},
        {"text field", [](facts& f, int*) { f.interacting = true; }},
        {"banner", [](facts& f, int*) { f.overlay_changed = true; }},
    };
    // The first case checks for idleness at 2.3, changes at 2.4 and goes back at 2.5; the next
    // checks at 4.3. That leaves 1.8 seconds for a linger after input to run out.
    double now = 0.0;
    for (const auto& c : cases) {
        now += 2.0;  // well past any linger, the screen as it was last drawn
        ASSERT_FALSE(policy.should_draw(at(now + 0.3))) << c.reason;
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
    EXPECT_TRUE(policy.live());
    EXPECT_TRUE(policy.should_draw(at(0.2 + redraw_policy::input_linger_seconds / 2)));
    EXPECT_TRUE(policy.live());
    // The linger counts from the click at 0.2. The frame drawn halfway through does not extend it,
    // or this one would still be drawn.
    EXPECT_FALSE(policy.should_draw(at(0.2 + redraw_policy::input_linger_seconds + 0.01)));
    EXPECT_FALSE(policy.live());
}

TEST_F(redraw_policy_test, a_change_is_drawn_once_and_is_not_live) {
    facts changed = at(0.5);
    changed.revision = 8;
    EXPECT_TRUE(policy.should_draw(changed));
    EXPECT_FALSE(policy.live());
    // The same facts again: revision 8 now counts as drawn, so it is no longer a change.
    EXPECT_FALSE(policy.should_draw(changed));
}

TEST_F(redraw_policy_test, an_animation_is_live_while_it_runs) {
    facts moving = at(0.5);
    moving.animating = true;
    EXPECT_TRUE(policy.should_draw(moving));
    EXPECT_TRUE(policy.live());
    EXPECT_FALSE(policy.should_draw(at(0.6)));
    EXPECT_FALSE(policy.live());
}

TEST_F(redraw_policy_test, an_animation_long_unplayed_with_is_watched) {
    const double period = 1.0 / 60.0;
    // Runs frames at 60 a second from one time up to another, each of which must be drawn. The
    // pair says whether the policy was watched at some frame and at all of them: false, false is
    // never, true, true is throughout, and true, false would mean it turned partway.
    const auto animate = [&](double from, double to, bool interacting = false) {
        bool ever = false;
        bool always = true;
        for (double now = from; now < to; now += period) {
            facts f = at(now);
            f.animating = true;
            f.interacting = interacting;
            EXPECT_TRUE(policy.should_draw(f)) << now;
            ever = ever || policy.watched();
            always = always && policy.watched();
        }
        return std::pair{ever, always};
    };
    // The count starts with the animation at 1.0, not with the first frame at 0.0, and the 0.05
    // keeps the last frame short of the limit. The fixed times below need a limit under 2 seconds:
    // the second run ends at 2.0 plus the limit, before the click at 4.0.
    const double after = redraw_policy::watched_after_seconds;
    EXPECT_EQ(animate(1.0, 1.0 + after - 0.05), std::pair(false, false)) << "a short animation is played";
    EXPECT_EQ(animate(1.0 + after, 1.0 + after + 1.0), std::pair(true, true)) << "on and on, no input";

    facts click = at(4.0);
    click.animating = true;
    click.window_event = true;
    policy.should_draw(click);
    EXPECT_FALSE(policy.watched()) << "input";
    EXPECT_EQ(animate(4.01, 4.0 + after - 0.05), std::pair(false, false)) << "played with again";
    EXPECT_EQ(animate(4.0 + after, 4.0 + after + 0.5), std::pair(true, true));
    // The animation has run on since the click, so the open field alone keeps it from being
    // watched.
    EXPECT_EQ(animate(6.5, 7.0, true), std::pair(false, false)) << "a field is open";

    // One frame without animation ends the count, so the run from 7.1 starts a new one.
    policy.should_draw(at(7.0));  // it stopped
    EXPECT_FALSE(policy.watched());
    EXPECT_FALSE(policy.live());
    EXPECT_EQ(animate(7.1, 7.1 + after - 0.05), std::pair(false, false)) << "a new one is played";
}

// The request is used up by the frame it forces.
TEST_F(redraw_policy_test, invalidate_forces_exactly_one_frame) {
    policy.invalidate();
    EXPECT_TRUE(policy.should_draw(at(0.1)));
    EXPECT_FALSE(policy.should_draw(at(0.2)));
}

}  // namespace
}  // namespace durnhollow
