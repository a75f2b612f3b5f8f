/*
 * Runs a copy of the store forward minute by minute and reads it at each projection hour. The copy
 * is wrapped in a second game, the chosen pass steps act on that, and each reading is compared
 * with the live store to find what has become startable. The second game shares the host and the
 * device services with the real one, so a step let through by the filter must leave those alone.
 */
#include "forecast/storeprojection.h"

#include <algorithm>

#include "clock/fullpass.h"
#include "economy/researchtable.h"
#include "economy/upgradetable.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// The steps that draw nothing and touch neither the screen nor the log: the
// guards' walk and the wave are the defence's, which the projection leaves out.
bool projected(pass_step step) {
    return step != troopmovements && step != titanwave && step != refresh_counters;
}

bool upgrade_startable(const statestore& s, const upgrade_building& b) {
    const auto next = upgrade_index(s.getInt(b.level));
    if (!next || s.getInt(b.inupgrade) != 0) return false;
    // The one cost is asked of each resource in full: at a cost of 50, holdings of 60 and 40 are
    // not enough.
    const std::int32_t cost = upgrade_costs[*next];
    return s.getInt(b.paid_first) >= cost && s.getInt(b.paid_second) >= cost;
}

bool research_startable(const statestore& s, const research_technology& t) {
    if (s.getInt(t.keys.done) == 1 || s.getInt(t.keys.started) == 1) return false;
    // Formations exclude one another: once one is done the others cannot start. One merely under
    // way does not count here.
    if (research_is_formation(t.keys.done)) {
        for (const research_technology& other : research_table)
            if (research_is_formation(other.keys.done) && s.getInt(other.keys.done) == 1) return false;
    }
    for (const research_need& need : t.needs)
        if (!need.key.empty() && !research_need_met(s, need)) return false;
    for (const research_cost& cost : t.costs)
        if (!cost.resource.empty() && s.getInt(cost.resource) < cost.amount) return false;
    return true;
}

projected_stores read(const statestore& now, const statestore& then, std::int32_t hours) {
    projected_stores p{hours, then.getInt("food"), then.getInt("wood"), then.getInt("steel"), {}, {}};
    for (const upgrade_building& b : upgrade_buildings)
        if (upgrade_startable(then, b) && !upgrade_startable(now, b)) p.upgrades.push_back(b.action);
    for (const research_technology& t : research_table)
        if (research_startable(then, t) && !research_startable(now, t)) p.research.push_back(t.keys.done);
    return p;
}

}  // namespace

std::vector<projected_stores> project_stores(const game& g) {
    statestore copy;
    copy.check_keys(key_checking::lenient, nullptr);
    for (const std::string& key : g.store.sorted_keys()) {
        const auto value = g.store.find(key);
        if (!value) continue;
        // Each value is copied under its own type, so the steps find numbers and texts where the
        // live store has them.
        if (const auto* number = std::get_if<std::int32_t>(&*value))
            copy.setInt(key, *number);
        else
            copy.setString(key, std::get<std::string>(*value));
    }
    game ahead{copy, g.host, g.os, nullptr};

    std::vector<pass_step> steps;
    std::copy_if(full_pass_steps.begin(), full_pass_steps.end(), std::back_inserter(steps), projected);

    const std::int32_t now = copy.getInt("epochminutes");
    std::int32_t last = copy.getInt("lastepochminutes");
    // A clock not started, or one gone backwards, runs from the minute shown.
    if (last == 0 || last > now) last = now;
    std::vector<projected_stores> out;
    // Carried on from one projection hour to the next, not restarted: 60 passes reach the first
    // reading, 420 more the second and 960 more the third. In 64 bits, the end minute cannot
    // overflow; at the top of the int range the passes stop.
    std::int64_t minute = now;
    for (const std::int32_t hours : projection_hours) {
        const std::int64_t until = static_cast<std::int64_t>(now) + static_cast<std::int64_t>(hours) * 60;
        while (minute < until && minute < INT32_MAX) {
            ++minute;
            // The first pass also covers what the last real one left: shown minute 100 and last
            // pass 97 make it 4 minutes long, and those after it 1.
            const tick_pass pass{static_cast<std::int32_t>(minute), last, minute - last, nullptr, nullptr};
            copy.setInt("epochminutes", pass.now_minute);
            for (const pass_step step : steps) step(ahead, pass);
            last = pass.now_minute;
        }
        out.push_back(read(g.store, copy, hours));
    }
    return out;
}

}  // namespace durnhollow
