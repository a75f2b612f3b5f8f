#include "journal/timerwatch.h"

#include <algorithm>
#include <string>

#include "journal/runningtimers.h"
#include "state/ownkeys.h"
#include "state/statestore.h"

namespace durnhollow {

timer_watch::timer_watch(game& g) : g_(g) {}

void timer_watch::update(float /*seconds*/) {
    record(g_.store);
}

void timer_watch::record(statestore& s) {
    const std::int32_t now = s.getInt("epochminutes");
    for (const std::span<const running_timer> kind : timers::all) {
        for (const running_timer& t : kind) {
            if (!t.runs(s)) continue;
            const std::int32_t ends = s.getInt(t.ends);
            const std::string until = own_keys::timer_until_of(t.ends.name());
            // Seen with this end before: its start is kept.
            if (s.own_int(until, timer_not_seen) == ends) continue;
            s.set_own_int(own_keys::timer_start_of(t.ends.name()), std::min(now, ends));
            s.set_own_int(until, ends);
        }
    }
}

}  // namespace durnhollow
