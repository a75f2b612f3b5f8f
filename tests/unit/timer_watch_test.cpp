#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "platform/fake/fake_platform.h"
#include "state/game.h"
#include "state/ownkeys.h"
#include "state/statestore.h"

namespace durnhollow {
namespace {

struct kept_start {
    std::int32_t started;
    std::int32_t until;
};

kept_start kept_of(const statestore& s, const running_timer& t) {
    return {s.own_int(own_keys::timer_start_of(t.ends.name()), timer_not_seen),
            s.own_int(own_keys::timer_until_of(t.ends.name()), timer_not_seen)};
}

TEST(timer_watch, keeps_the_minute_a_timer_was_first_seen_with_its_end) {
    const running_timer& farms = timers::upgrades[0];
    const running_timer& research = timers::research[0];
    struct step {
        const char* what;
        const running_timer* timer;
        std::int32_t running;
        std::int32_t ends;
        std::int32_t now;
        kept_start kept;
    };
    // Each step goes on from the store the one before it left.
    const std::vector<step> steps = {
        {"not running: nothing kept", &farms, 0, 500, 100, {timer_not_seen, timer_not_seen}},
        {"first seen running", &farms, 1, 280, 100, {100, 280}},
        {"seen again with the same end", &farms, 1, 280, 150, {100, 280}},
        {"restarted with a new end", &farms, 1, 400, 200, {200, 400}},
        {"ended before it was seen again", &farms, 1, 450, 600, {450, 450}},
        {"stopped: what was kept stays", &farms, 0, 450, 700, {450, 450}},
    };
    statestore s;
    for (const step& c : steps) {
        SCOPED_TRACE(c.what);
        s.setInt(c.timer->running, c.running);
        s.setInt(c.timer->ends, c.ends);
        s.setInt("epochminutes", c.now);
        timer_watch::record(s);
        const kept_start kept = kept_of(s, *c.timer);
        EXPECT_EQ(kept.started, c.kept.started);
        EXPECT_EQ(kept.until, c.kept.until);
    }

    // A research whose flag stays up once it is done runs no more.
    s.setInt(research.running, 1);
    s.setInt(store_key(research.done), 1);
    s.setInt(research.ends, 900);
    timer_watch::record(s);
    EXPECT_EQ(kept_of(s, research).until, timer_not_seen);
    EXPECT_TRUE(s.take_key_faults().empty());
}

// On a screen, the watch reads the timers only in a frame after the store
// changed, and then records as the step itself does.
TEST(timer_watch, a_frame_reads_the_timers_only_after_the_store_changed) {
    platform::fake_platform world{1};
    statestore s;
    engine::host host{world.http, world.log};
    game g{s, host, world.os};
    timer_watch watch(g);
    const running_timer& farms = timers::upgrades[0];
    s.setInt(farms.running, 1);
    s.setInt(farms.ends, 280);
    s.setInt("epochminutes", 100);
    watch.update(0.0f);
    EXPECT_EQ(kept_of(s, farms).started, 100);

    const std::uint64_t reads = s.accesses().reads;
    watch.update(0.0f);
    EXPECT_EQ(s.accesses().reads, reads) << "a frame that changed nothing reads no key";

    // A minute on, then the timer restarted: each is seen in the next frame.
    s.setInt("epochminutes", 150);
    watch.update(0.0f);
    EXPECT_EQ(kept_of(s, farms).started, 100);
    s.setInt(farms.ends, 400);
    watch.update(0.0f);
    EXPECT_EQ(kept_of(s, farms).started, 150);
    EXPECT_EQ(kept_of(s, farms).until, 400);

    // Wiped and begun again at the same minutes: recorded afresh.
    s.deleteAll();
    s.setInt(farms.running, 1);
    s.setInt(farms.ends, 400);
    s.setInt("epochminutes", 150);
    watch.update(0.0f);
    EXPECT_EQ(kept_of(s, farms).started, 150);
    EXPECT_EQ(kept_of(s, farms).until, 400);
    EXPECT_TRUE(s.take_key_faults().empty());
}

TEST(timer_watch, the_names_made_once_are_those_of_the_own_keys_for_every_timer) {
    for (const auto kind : timers::all) {
        for (const running_timer& t : kind) {
            SCOPED_TRACE(std::string(t.ends.name()));
            // The same for the timer's key as the compiler found it and as
            // one put together at run time.
            const std::string spelt(t.ends.name());
            for (const running_timer& asked : {t, running_timer{t.running, store_key(spelt), t.done}}) {
                with_timer_own_names(asked, [&](std::string_view started, std::string_view until) {
                    EXPECT_EQ(started, own_keys::timer_start_of(t.ends.name()));
                    EXPECT_EQ(until, own_keys::timer_until_of(t.ends.name()));
                });
            }
        }
    }
}

}  // namespace
}  // namespace durnhollow
