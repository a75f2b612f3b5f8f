#include "app/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

TEST(frame_pacer, sleeps_to_deadlines_counted_from_deadlines) {
    frame_pacer pacer(50.0);  // 20 ms frames
    EXPECT_EQ(pacer.next_sleep(1.000), 20u);
    // A frame that took 5 ms sleeps 15: the rate holds, nothing drifts.
    EXPECT_EQ(pacer.next_sleep(1.025), 15u);
    EXPECT_EQ(pacer.next_sleep(1.059), 1u);
    // Half a frame late: no sleep, and the next deadline is still on the grid.
    EXPECT_EQ(pacer.next_sleep(1.090), 0u);
    EXPECT_EQ(pacer.next_sleep(1.095), 5u);
}

TEST(frame_pacer, after_a_stall_starts_afresh_instead_of_racing) {
    frame_pacer pacer(50.0);
    EXPECT_EQ(pacer.next_sleep(1.0), 20u);
    EXPECT_EQ(pacer.next_sleep(3.0), 20u);  // two seconds away
    EXPECT_EQ(pacer.next_sleep(3.02), 20u);
}

}  // namespace
}  // namespace durnhollow
