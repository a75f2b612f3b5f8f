#include "app/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

using outlook = frame_pacer::outlook;

outlook busy() {
    outlook o;
    o.busy = true;
    return o;
}

TEST(frame_pacer, busy_frames_sleep_to_deadlines_counted_from_deadlines) {
    frame_pacer pacer(50.0);  // 20 ms frames
    EXPECT_EQ(pacer.next_pause(1.000, busy()).ms, 20u);
    // A frame that took 5 ms sleeps 15: the rate holds, nothing drifts.
    EXPECT_EQ(pacer.next_pause(1.025, busy()).ms, 15u);
    EXPECT_EQ(pacer.next_pause(1.059, busy()).ms, 1u);
    // Half a frame late: no sleep, and the next deadline is still on the grid.
    EXPECT_EQ(pacer.next_pause(1.090, busy()).ms, 0u);
    EXPECT_EQ(pacer.next_pause(1.095, busy()).ms, 5u);
    // Input must not cut a busy frame's sleep short: the frame rate holds.
    EXPECT_FALSE(pacer.next_pause(1.120, busy()).ends_on_event);
}

TEST(frame_pacer, after_a_stall_starts_afresh_instead_of_racing) {
    frame_pacer pacer(50.0);
    EXPECT_EQ(pacer.next_pause(1.0, busy()).ms, 20u);
    EXPECT_EQ(pacer.next_pause(3.0, busy()).ms, 20u);  // two seconds away
    EXPECT_EQ(pacer.next_pause(3.02, busy()).ms, 20u);
}

TEST(frame_pacer, an_idle_wait_lasts_until_the_first_thing_due) {
    const struct {
        const char* what;
        bool requests;
        std::optional<double> due;
        std::uint32_t ms;  // from now = 10 s, a millisecond over
    } cases[] = {
        {"nothing due: a look now and then", false, std::nullopt, 1001}, {"a wait ends in 0.3 s", false, 10.3, 301},
        {"a wait ends beyond the longest idle", false, 25.0, 1001},      {"a request is out", true, std::nullopt, 51},
        {"a request is out, a wait ends sooner", true, 10.01, 11},       {"a wait that is due already", false, 9.5, 0},
    };
    for (const auto& c : cases) {
        frame_pacer pacer(50.0);
        outlook o;
        o.requests_in_flight = c.requests;
        o.next_due = c.due;
        if (c.requests) pacer.next_pause(9.99, o);  // the requests went out a frame ago
        const frame_pacer::pause p = pacer.next_pause(10.0, o);
        EXPECT_EQ(p.ms, c.ms) << c.what;
        EXPECT_TRUE(p.ends_on_event) << c.what;
    }
}

TEST(frame_pacer, a_new_request_is_polled_at_once_then_at_the_poll_rate) {
    frame_pacer pacer(50.0);
    outlook out;
    out.requests_in_flight = true;
    out.next_due = 11.0;
    EXPECT_EQ(pacer.next_pause(10.0, outlook{}).ms, 1001u);
    EXPECT_EQ(pacer.next_pause(10.5, out).ms, 0u);  // the frame that made it
    EXPECT_EQ(pacer.next_pause(10.5, out).ms, 51u);
    EXPECT_EQ(pacer.next_pause(10.55, out).ms, 51u);
    EXPECT_EQ(pacer.next_pause(10.6, outlook{}).ms, 1001u);  // answered
}

TEST(frame_pacer, a_watched_animation_comes_at_the_watched_rate_until_played_with) {
    frame_pacer pacer(60.0);
    outlook watched = busy();
    watched.watched = true;
    EXPECT_EQ(pacer.next_pause(1.0, busy()).ms, 17u);
    EXPECT_EQ(pacer.next_pause(1.0167, watched).ms, 33u);
    EXPECT_EQ(pacer.next_pause(1.05, watched).ms, 33u);
    // Input: the next frame is a full-rate period after the last deadline.
    EXPECT_EQ(pacer.next_pause(1.0833, busy()).ms, 17u);
    // Never slower than the full rate when that is the gentler one.
    frame_pacer slow(10.0);
    EXPECT_EQ(slow.next_pause(1.0, watched).ms, 100u);
}

TEST(frame_pacer, busy_after_idle_keeps_a_fresh_schedule) {
    frame_pacer pacer(50.0);
    EXPECT_EQ(pacer.next_pause(1.0, busy()).ms, 20u);
    pacer.next_pause(1.02, outlook{});  // idle for a while
    // Not rushed to make up the frames that were not needed.
    EXPECT_EQ(pacer.next_pause(1.5, busy()).ms, 20u);
    EXPECT_EQ(pacer.next_pause(1.525, busy()).ms, 15u);
}

}  // namespace
}  // namespace durnhollow
