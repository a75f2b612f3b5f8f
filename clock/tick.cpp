/*
 * Moves game time forward once a second. The body compares the stored last and current minutes,
 * and a full pass runs only when the current one is ahead. That pass hands one shared record to
 * each step in table order, between the journal's begin and end calls.
 */
#include "clock/tick.h"

#include "clock/fullpass.h"
#include "state/statestore.h"

namespace durnhollow {

void refresh_counters(game& /*g*/, const tick_pass& pass) {
    if (pass.view != nullptr) pass.view->refresh_counters();
}

// Once stamped, the same minute takes the equal branch in the body, so its span is not worked
// twice.
void stamp_last_minute(game& g, const tick_pass& /*pass*/) {
    g.store.setInt("lastepochminutes", g.store.getInt("epochminutes"));
}

void tick::body() {
    statestore& s = g_.store;
    view_.show_date(s.getInt("epochminutes"));
    // While the fetched minute is still 0, this branch repeats every call.
    if (s.getInt("lastepochminutes") == 0) {
        // The clock starts on the first pass that finds a fetched minute.
        const std::int32_t now = s.getInt("epochminutes");
        s.setInt("startepoch", now);
        s.setInt("lastepochminutes", now);
        return;
    }
    const std::int32_t now = s.getInt("epochminutes");
    const std::int32_t last = s.getInt("lastepochminutes");
    if (last == now) {
        view_.refresh_counters();
        view_.refresh_stability();
        g_.os.log.info("no time has passed");
        return;
    }
    if (last > now) {
        g_.os.log.info("something weird is going on");
        return;
    }
    full_pass({now, last, static_cast<std::int64_t>(now) - last});
}

void tick::full_pass(tick_pass pass) {
    pass.view = &view_;
    pass.journal = g_.journal;
    if (pass.journal != nullptr) pass.journal->pass_begins(g_, pass);
    for (const pass_step step : full_pass_steps) step(g_, pass);
    if (pass.journal != nullptr) pass.journal->pass_ends(g_, pass);
}

}  // namespace durnhollow
