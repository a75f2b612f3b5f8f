/*
 * Tells whether a timer runs and how much of its run is done. The rules store only the end, so
 * running_timer_share() takes the start from the game's own keys, whose names timer_own_names_of()
 * builds once for the whole key table.
 */
#include "journal/runningtimers.h"

#include <algorithm>
#include <vector>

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

namespace detail {

const timer_own_names* timer_own_names_of(const store_key& ends) {
    // Every row's, made at the first use: a timer is told by its end key's row.
    static const std::vector<timer_own_names> by_row = [] {
        std::vector<timer_own_names> names;
        names.reserve(key_table.size());
        for (const key_info& key : key_table) {
            // One entry for each key, in the table's order, so a key's row is also its index here.
            // The list never changes afterwards, so pointers into it stay good.
            names.push_back({own_keys::timer_start_of(key.name), own_keys::timer_until_of(key.name)});
        }
        return names;
    }();
    int row = ends.known_index();
    if (row < 0) {
        const key_info* found = find_key(ends.name());
        if (found == nullptr) return nullptr;
        row = static_cast<int>(found - key_table.data());
    }
    return &by_row[static_cast<std::size_t>(row)];
}

}  // namespace detail

float running_timer_share(const statestore& s, const running_timer& t, std::int32_t now) {
    const std::int32_t ends = s.getInt(t.ends);
    const std::int32_t start = with_timer_own_names(t, [&](std::string_view started, std::string_view until) {
        // Not seen yet (the watch runs later this frame): just begun.
        return s.own_int(until, timer_not_seen) == ends ? s.own_int(started, now) : now;
    });
    // Started at 100 and ending at 160, minute 115 gives 15 / 60 = 0.25. An end not after the
    // start counts as done, which also avoids dividing by 0.
    const std::int64_t whole = std::int64_t{ends} - start;
    if (whole <= 0) return 1.0f;
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{now} - start, 0, whole);
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(whole));
}

}  // namespace durnhollow
