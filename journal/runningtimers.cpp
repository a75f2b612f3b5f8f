#include "journal/runningtimers.h"

#include <algorithm>

#include "state/ownkeys.h"
#include "state/statestore.h"

namespace durnhollow {

bool running_timer::runs(const statestore& s) const {
    return s.getInt(running) > 0 && (done.empty() || s.getInt(store_key(done)) != 1);
}

std::optional<float> timer_progress(const statestore& s, const running_timer& t) {
    if (!t.runs(s)) return std::nullopt;
    return running_timer_share(s, t, s.getInt("epochminutes"));
}

float running_timer_share(const statestore& s, const running_timer& t, std::int32_t now) {
    const std::int32_t ends = s.getInt(t.ends);
    const std::int32_t until = s.own_int(own_keys::timer_until_of(t.ends.name()), timer_not_seen);
    // Not seen yet (the watch runs later this frame): just begun.
    const std::int32_t start = until == ends ? s.own_int(own_keys::timer_start_of(t.ends.name()), now) : now;
    const std::int64_t whole = std::int64_t{ends} - start;
    if (whole <= 0) return 1.0f;
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{now} - start, 0, whole);
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(whole));
}

}  // namespace durnhollow
