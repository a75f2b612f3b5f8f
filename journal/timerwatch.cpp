/*
 * Goes through each timer in timers::all and stores a start and an end for those that run and
 * whose end has changed.
 */
#include "journal/timerwatch.h"

#include <algorithm>
#include <string_view>

#include "journal/runningtimers.h"
#include "state/statestore.h"

namespace durnhollow {

timer_watch::timer_watch(game& g) : g_(g) {}

void timer_watch::update(float /*seconds*/) {
    if (recorded_at_ == g_.store.revision()) return;
    record(g_.store);
    // Read again after record(), whose own writes may move the revision; the number from before
    // could make the next frame record again.
    recorded_at_ = g_.store.revision();
}

void timer_watch::record(statestore& s) {
    const std::int32_t now = s.getInt("epochminutes");
    for (const std::span<const running_timer> kind : timers::all) {
        for (const running_timer& t : kind) {
            if (!t.runs(s)) continue;
            const std::int32_t ends = s.getInt(t.ends);
            with_timer_own_names(t, [&](std::string_view started, std::string_view until) {
                // Seen with this end before: its start is kept.
                if (s.own_int(until, timer_not_seen) == ends) return;
                // The start never lies after the end: with now at 500 and an end of 480, 480 is
                // kept.
                s.set_own_int(started, std::min(now, ends));
                s.set_own_int(until, ends);
            });
        }
    }
}

}  // namespace durnhollow
