/*
 * Drives a game_runtime directly on fake platform services, frame by frame, to check what it does
 * once the minute is known and when it next wants to be woken. The fixture opens the store, seeds
 * it and scripts the minute's answer before it opens the main screen. The tests then run frames
 * and read the store or next_wake().
 */
#include <gtest/gtest.h>

#include "app/game_runtime.h"
#include "feedback/Toast.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "state/screennames.h"

namespace durnhollow {
namespace {

// The game on fakes with the clock answered, run frame by frame.
struct runtime_on_fakes {
    explicit runtime_on_fakes(game_runtime::options opts) : runtime(world.os, disk, opts) {
        EXPECT_TRUE(runtime.open());
        runtime.store().setString("lang", "eng");
        runtime.store().setInt("preparetitans", 1);
        world.http.answer(200, "29000000");
        EXPECT_TRUE(runtime.open_screen(std::string(screen_names::main)));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The fake clock and now move by the same step, because wake times are compared with
            // now.
            world.clock.advance(1.0 / 60.0);
            now += 1.0 / 60.0;
            runtime.frame(now);
        }
    }
    // world and disk stand before runtime, which is constructed from both and destroyed before
    // them.
    platform::fake_platform world;
    platform::memory_persistence disk;
    game_runtime runtime;
    double now = 0;
};

TEST(game_runtime, the_debug_first_wave_comes_once_the_clock_is_known_and_only_when_asked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        runtime_on_fakes g({.debug_first_wave = asked});
        g.frames(120);
        ASSERT_NE(g.runtime.store().getInt("epochminutes"), 0);
        EXPECT_EQ(g.runtime.store().getInt("atwar"), asked ? 1 : 0);
        EXPECT_EQ(g.runtime.store().getInt("preparetitans"), asked ? 0 : 1);
    }
}

TEST(game_runtime, the_next_wake_is_the_earliest_of_the_engines_waits_and_the_shown_messages_end) {
    runtime_on_fakes g({});
    g.frames(120);
    const game_runtime::wake idle = g.runtime.next_wake();
    ASSERT_TRUE(idle.at.has_value());
    EXPECT_GT(*idle.at, g.now);
    EXPECT_LE(*idle.at, g.now + 1.0 + 1e-6) << "the tick loop's second";

    Toast* shown = Toast::Instance(g.runtime.host());
    ASSERT_NE(shown, nullptr);
    shown->Show("soon gone", 0.25f);
    g.frames(1);
    const game_runtime::wake toasting = g.runtime.next_wake();
    ASSERT_TRUE(toasting.at.has_value());
    // One frame has run since Show, so about 0.25 - 0.017 = 0.233 seconds remain, well inside the
    // tick loop's second.
    EXPECT_NEAR(*toasting.at, g.now + 0.25 - 1.0 / 60.0, 0.02) << "the message's end comes first";
}

}  // namespace
}  // namespace durnhollow
